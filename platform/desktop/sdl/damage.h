// The parts of a screen that must be drawn again: rectangles of whole pixels
// within the screen, merged as they come in so there are never more than a
// few. Overlapping rectangles become their bounding box; past the limit, a new
// rectangle joins the one it grows least. Nothing off the screen is kept: a
// rectangle that reaches past its edge would have a copy of the frame's pixels
// clipped at the source and stretched over the whole rectangle.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace desktop {

class Damage {
 public:
  static constexpr std::size_t kMostRects = 32;

  // The damage of a screen of width x height pixels.
  Damage(int width, int height) : screen_{0, 0, width, height} {}

  // Adds the pixels `area` touches, widened by a pixel for smooth scaling at its edges.
  void add(const SDL_FRect& area);
  void add_all();
  bool empty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& rects() const { return rects_; }

 private:
  void add(SDL_Rect rect);
  void join(SDL_Rect rect);

  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace desktop
