// The base of the parts that move on their own every frame (tweens, animators,
// particle systems): the animation service advances each live one at step 8.
#pragma once

#include "platform/engine/component.h"

namespace fx {

class Animated : public engine::Component {
 public:
  // `dt` is this frame's game time in seconds.
  virtual void advance(double dt) = 0;

  // Joins the animation service (made on first use).
  void on_created() final;
};

}  // namespace fx
