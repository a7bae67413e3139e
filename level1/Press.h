// The press on the keychain and sticker spots: once the item has been dropped on
// its spot, the player holds a finger on the spot and the progress bar fills at
// 0.1 a second, pausing while the finger is off; a full bar ends the step. A
// finger that came onto the spot before the item landed presses as soon as the
// press is armed, without being lifted first.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/ui/slider.h"

class Press : public engine::Component {
 public:
  // The press created last; the items arm it.

  bool trigger = false;        // the item has been dropped on the spot: the press may run
  bool Pressed = false;        // the finger is on the spot
  engine::Ref<ui::Slider> Slide;
  engine::ObjectRef obj;       // shown each time the press is enabled, if set

  void on_created() override;
  void on_enabled() override;
  void on_started() override;
  void on_frame() override;

  unsigned handled_events() const override { return engine::kFingerEnter | engine::kFingerExit; }
  void on_finger_enter(const engine::PointerEvent& event) override;
  void on_finger_exit(const engine::PointerEvent& event) override;

  void Done();
  engine::Routine ProgressDone();

 private:
  // The press display the bar stands in: its icon is the first child.
  engine::GameObject& display() const;

  bool done = true;        // the completion routine has not been started yet
  bool finger_on = false;  // the finger is on the spot, armed or not
};
