#include "level1/AirGun.h"

#include "platform/engine/object.h"

namespace {
constexpr std::int32_t kGlueStep = 3;
constexpr double kAwayAfter = 0.4;  // once the drier has shrunk away
}  // namespace

AirGun::AirGun() : DrierTool(kGlueStep) {}

void AirGun::EndDrying() { end_drying(); }

void AirGun::on_fixed_in_place() {
  Tick->set_active(true);
  start_routine(LeaveWithStep(), "LeaveWithStep");
}

// Drying is over: the drier, its bar and the stopwatch leave with their step
// rather than standing on into the glue step.
engine::Routine AirGun::LeaveWithStep() {
  co_await engine::wait_seconds(kAwayAfter);
  ProgressInfo->set_active(false);
  object().set_active(false);
}
