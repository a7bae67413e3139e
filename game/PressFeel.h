// Buttons answer touch: while the finger is down on a button that takes clicks it
// sinks a little, and it springs back when the finger lifts or slides off.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

class PressFeel : public engine::Component {
 public:
  float Sink = 0.92f;  // of the button's scale

  unsigned handled_events() const override { return engine::kPress | engine::kRelease | engine::kFingerExit; }
  void on_press(const engine::PointerEvent&) override;
  void on_release(const engine::PointerEvent&) override { spring_back(); }
  void on_finger_exit(const engine::PointerEvent&) override { spring_back(); }
  void on_disabled() override { spring_back(); }

 private:
  void spring_back();

  bool sunk_ = false;
  engine::Vec3 rest_;
  engine::Vec3 sunk_scale_;
};
