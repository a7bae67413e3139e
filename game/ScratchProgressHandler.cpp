#include "game/ScratchProgressHandler.h"

#include <cmath>

#include "game/BrushEnding.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/surfaces/scratch_progress.h"

namespace {
constexpr std::int32_t kAllErased = 100;

// Rounds to the nearest whole number, a half going to the even neighbour.
std::int32_t round_half_even(float value) {
  const float nearest = std::round(value);
  const bool half = std::fabs(value - std::trunc(value)) == 0.5f;
  const float even = half ? 2.0f * std::round(value / 2.0f) : nearest;
  return static_cast<std::int32_t>(even);
}
}  // namespace

// The subscription holds a handle, so a report that outlives this handler is dropped.
void ScratchProgressHandler::on_started() {
  const engine::Ref<ScratchProgressHandler> me = self<ScratchProgressHandler>();
  object().require<surfaces::ScratchProgress>().subscribe([me](float erased_share) {
    if (ScratchProgressHandler* handler = me.get()) handler->report(erased_share);
  });
}

void ScratchProgressHandler::report(float erased_share) {
  Progress = round_half_even(erased_share * 100.0f);
  if (Progress < kAllErased) return;
  level_kit::level_brush(world()).EndBrush();
  object().require_parent().set_active(false);
}
