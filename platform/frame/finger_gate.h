// What keeps a finger on the bars or a banner out of the game, as on a phone,
// where a banner is a view of its own over the game's: a press that goes down
// outside the game's area or on a banner is held there until it lifts, and none
// of it reaches the game; a press that went down in the game stays the game's
// wherever it slides, so no finger is left down there. The window's mouse and
// touch, the scripts and the built-in players all go through one.
#pragma once

#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace frame {

class FingerGate {
 public:
  // Gives the game the event (in device pixels), as a pixel of its own screen, unless it is held off.
  void pass(engine::World& world, const engine::FingerEvent& device_event);

 private:
  bool held_off_ = false;  // the finger went down outside the game
};

}  // namespace frame
