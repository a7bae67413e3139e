#include "platform/fx/animation_service.h"

#include "platform/engine/world.h"
#include "platform/fx/animated.h"

namespace fx {

void AnimationService::run(engine::Stage stage) {
  if (stage != engine::Stage::animation) return;
  const double dt = world_.time().delta;
  for (Animated* animated : world_.find_all_live<Animated>()) {
    world_.guarded(animated, "animation", [&] { animated->advance(dt); });
  }
}

}  // namespace fx
