// A spinning decoration: turns 100 degrees a second about the vertical axis.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class Rotate : public engine::Component {
 public:
  void on_created() override;
  void on_frame() override;

 private:
  engine::Vec3 angle;  // Euler angles in degrees; never wrapped
};
