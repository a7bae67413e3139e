#include "level1/ScratchProgressHandler.h"

#include <cmath>
#include <stdexcept>

#include "level1/Brush.h"
#include "level1/SceneVocabulary.h"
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
  level1::component_on<surfaces::ScratchProgress>(object()).subscribe([me](float erased_share) {
    if (ScratchProgressHandler* handler = me.get()) handler->report(erased_share);
  });
}

void ScratchProgressHandler::report(float erased_share) {
  Progress = round_half_even(erased_share * 100.0f);
  if (Progress < kAllErased) return;
  if (world().scene_name() == "Level1") {
    Brush::Instance->EndBrush();
  } else {
    if (!end_level2_brush) throw std::logic_error("no Level 2 brush is wired to '" + object().path() + "'");
    end_level2_brush();
  }
  level1::parent_of(object()).set_active(false);
}
