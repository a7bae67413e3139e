// The largest 16:9 rectangle of a screen, which the game's area (game_area.h)
// is fitted with, and screen pixels (mouse, touch) taken into the area's pixels.
#pragma once

#include "platform/engine/math.h"

namespace frame {

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

// The largest 16:9 rectangle centred in a window of the given size (at least 1 x 1).
Viewport letterbox(int window_width, int window_height);
// A window pixel as a pixel of the letterboxed area (may lie outside it).
engine::Vec2 window_to_screen(const Viewport& viewport, engine::Vec2 window);

}  // namespace frame
