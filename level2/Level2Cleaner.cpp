/*
 * Hands the shared washing tool the number of the towel step.
 */
#include "level2/Level2Cleaner.h"

namespace {
constexpr std::int32_t kTowelStep = 1;
}  // namespace

Level2Cleaner::Level2Cleaner() : WashTool(kTowelStep) {}
