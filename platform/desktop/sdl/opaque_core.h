// The opaque core of a picture: a rectangle of its pixels that are all fully
// opaque, large where the picture is a solid shape (a card with rounded
// corners, a panel, a backdrop) and empty where it has no opaque middle (a
// frame, a ring, a sparkle). Nothing beneath a picture's core shows where it is
// drawn at full strength, so what lies beneath there need not be drawn.
#pragma once

#include <SDL2/SDL.h>

namespace desktop {

// The core of the surface's pixels (any format): empty when its middle pixel is not opaque.
SDL_Rect opaque_core(SDL_Surface* surface);

}  // namespace desktop
