// The base of the parts that move on their own every frame (tweens, animators,
// particle systems): the animation service advances each live one at step 8.
#pragma once

#include "platform/engine/component.h"

namespace fx {

class Animated : public engine::Component {
 public:
  // `dt` is this frame's game time in seconds.
  virtual void advance(double dt) = 0;

  // Makes sure the world runs the animation service once anything animated exists.
  void on_created() override;
};

}  // namespace fx
