// Moving a frame's items across the screen: the desktop draws the game's frame
// inside the part of the device screen that the game has (platform/frame/game_area.h).
#pragma once

#include "platform/engine/math.h"
#include "platform/frame/frame.h"

namespace frame {

// Every item of `frame` moved by `offset` screen pixels.
void shift(Frame& frame, engine::Vec2 offset);

}  // namespace frame
