// A button: a click runs its actions in order when the finger goes down and up
// on it while it is enabled and interactable. Each action has a name for the trace.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/rect_transform.h"

namespace ui {

struct ButtonAction {
  std::string name;
  std::function<void()> call;
};

class Button : public engine::Component {
 public:
  // The least a button's hit area measures each way, in reference pixels: 44
  // pixels on a portrait phone, where the game's 16:9 area is 0.375 of the reference.
  static constexpr float kMinTouchTarget = 118;

  bool interactable = true;
  std::vector<ButtonAction> on_click;
  float pressed_scale = 0.94f;  // the element shrinks a little while pressed

  void add_action(std::string name, std::function<void()> call) {
    on_click.push_back({std::move(name), std::move(call)});
  }
  // Runs the actions as a click would (used by the input service).
  void click();
  bool is_pressed() const { return pressed_; }
  // Enabled, interactable and in an interactable group.
  bool accepts_clicks() const;
  // Where a finger reaches the button, in screen pixels: its rectangle grown
  // around its centre to at least kMinTouchTarget reference pixels each way
  // (what is drawn stays as it is); none without a rectangle on a canvas.
  std::optional<Rect> touch_area() const;

  unsigned handled_events() const override { return engine::kPress | engine::kRelease | engine::kTap | engine::kFingerExit; }
  void on_press(const engine::PointerEvent&) override { pressed_ = true; }
  void on_release(const engine::PointerEvent&) override { pressed_ = false; }
  void on_finger_exit(const engine::PointerEvent&) override { pressed_ = false; }
  void on_tap(const engine::PointerEvent&) override { click(); }
  void on_disabled() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace ui
