// Finger input as the front end (window, script, built-in player) delivers it.
// The pointer behaves as a finger: it exists only while pressed. Events are
// queued on the frame thread and dispatched by the UI's input service at step 3.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

enum class FingerAction { down, move, up };

struct FingerEvent {
  FingerAction action;
  Vec2 screen;  // pixels, origin top left, y down
};

class Input {
 public:
  void push(FingerEvent event) { queued_.push_back(event); }
  // Hands the queued events over in `into`, and its (cleared) old buffer back to the
  // queue, so a steady stream of events reuses two buffers instead of allocating.
  void take_events_into(std::vector<FingerEvent>& into) {
    into.clear();
    into.swap(queued_);
  }
  // Set by the input service while it dispatches.
  void set_finger(bool down, Vec2 screen) {
    finger_down_ = down;
    finger_ = screen;
  }
  bool finger_down() const { return finger_down_; }
  // The primary pointer's current screen position (the last known one when lifted).
  Vec2 finger_position() const { return finger_; }
  // Where a mouse rests with no button down (desktop only; a phone has no such
  // point): not a finger, so it sends no events, but buttons may show it.
  void set_hover(std::optional<Vec2> screen) { hover_ = screen; }
  std::optional<Vec2> hover_position() const { return hover_; }

 private:
  std::vector<FingerEvent> queued_;
  bool finger_down_ = false;
  Vec2 finger_;
  std::optional<Vec2> hover_;
};

}  // namespace engine
