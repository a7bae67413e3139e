// The parts of a screen that must be drawn again: rectangles of whole pixels,
// merged as they come in so there are never more than a few. Overlapping
// rectangles become their bounding box; past the limit, a new rectangle joins
// the one it grows least.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace desktop {

class Damage {
 public:
  static constexpr std::size_t kMostRects = 32;

  // Adds the pixels `area` touches, widened by a pixel for smooth scaling at its edges.
  void add(const SDL_FRect& area);
  void add_all(int width, int height);
  bool empty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  void add(SDL_Rect rect);

  std::vector<SDL_Rect> rects_;
};

}  // namespace desktop
