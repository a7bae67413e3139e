// The page's fingers and keys for the game (platform/web/page/input.js queues
// them): each frame takes what came since the last, as the desktop's window
// does. A finger goes first to a shown ad screen, then through the finger gate
// into the game; a mouse with no button down is the game's hover; Esc and the
// browser's back are the game's back. Points are the canvas's pixels, the
// device's screen.
#pragma once

#include <array>

#include "platform/engine/world.h"
#include "platform/frame/ad_screen_input.h"
#include "platform/frame/finger_gate.h"
#include "platform/frame/front_end.h"

namespace web {

class PageEvents {
 public:
  frame::WindowEvents take(engine::World& world);

 private:
  static constexpr int kBatch = 256;  // events taken from the page at a time

  void deliver(engine::World& world, int kind, engine::Vec2 point, frame::WindowEvents& out);
  void finger(engine::World& world, engine::FingerAction action, engine::Vec2 point);

  frame::AdScreenInput ad_input_;
  frame::FingerGate gate_;
  std::array<float, 3 * kBatch> batch_{};
};

// True while the page is hidden (another tab, a minimised window, a locked phone).
bool page_hidden();

}  // namespace web
