#include "level2/AirGunLevel2.h"

namespace {
constexpr std::int32_t kDecoratingStep = 3;
}  // namespace

AirGunLevel2::AirGunLevel2() : DrierTool(kDecoratingStep) {}
