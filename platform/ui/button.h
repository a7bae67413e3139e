// A button: a click runs its actions in order when the finger goes down and up
// on it while it is enabled and interactable. Each action has a name for the trace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace ui {

struct ButtonAction {
  std::string name;
  std::function<void()> call;
};

class Button : public engine::Component {
 public:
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
