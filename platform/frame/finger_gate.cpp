/*
 * Each down event settles whose the press is; later events follow that decision and reach the game
 * in its own pixels.
 */
#include "platform/frame/finger_gate.h"

#include "platform/frame/game_area.h"

namespace frame {

void FingerGate::pass(engine::World& world, const engine::FingerEvent& device_event) {
  if (device_event.action == engine::FingerAction::down) held_off_ = !lands_in_game(world, device_event.screen);
  // Copied before the lift clears the flag, so the lift of a held press is held back too.
  const bool held = held_off_;
  if (device_event.action == engine::FingerAction::up) held_off_ = false;
  if (!held) world.input().push({device_event.action, device_to_game(world, device_event.screen)});
}

}  // namespace frame
