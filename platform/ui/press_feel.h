// Buttons answer touch: a button that takes clicks sinks a little while the
// finger is down on it and springs back when the finger lifts or slides off; on
// the desktop it also stands a little larger while the mouse rests over it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ui {

class PressFeel : public engine::Component {
 public:
  float sink = 0.92f;  // of the button's scale, while pressed
  float lift = 1.06f;  // while the mouse rests over it

  unsigned handled_events() const override { return engine::kPress | engine::kRelease | engine::kFingerExit; }
  void on_press(const engine::PointerEvent&) override;
  void on_release(const engine::PointerEvent&) override;
  void on_finger_exit(const engine::PointerEvent&) override;
  void on_frame() override;
  void on_disabled() override;

 private:
  bool takes_clicks() const;
  bool under_the_mouse() const;
  void show();

  bool pressed_ = false;
  bool hovered_ = false;
  float shown_ = 1;  // the factor the scale shows now
  engine::Vec3 rest_;
  engine::Vec3 set_;
};

}  // namespace ui
