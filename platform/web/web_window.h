// The page's canvas as the game's window: it follows the canvas's size in
// device pixels (its CSS size times the device pixel ratio), takes the page's
// fingers and keys, and plays each frame the desktop's way of making it
// (frame::device_frame: the game's area, its bars, the ad screens over them).
#pragma once

#include "platform/frame/frame.h"
#include "platform/frame/front_end.h"
#include "platform/web/canvas_player.h"
#include "platform/web/page_events.h"

namespace web {

class WebWindow : public frame::Window {
 public:
  explicit WebWindow(engine::Log& log) : player_(log) {}

  frame::WindowEvents poll(engine::World& world) override;
  void present(engine::World& world) override;

 private:
  CanvasPlayer player_;
  PageEvents events_;
  frame::Frame frame_;
};

}  // namespace web
