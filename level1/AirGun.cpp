#include "level1/AirGun.h"

#include "platform/engine/object.h"

namespace {
constexpr std::int32_t kGlueStep = 3;
}  // namespace

AirGun::AirGun() : DrierTool(kGlueStep) {}

void AirGun::EndDrying() { end_drying(); }

void AirGun::on_fixed_in_place() { Tick->set_active(true); }
