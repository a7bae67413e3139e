/*
 * Collects changed areas as screen rectangles that never overlap one another. Both add() forms
 * clip to the screen and end in join(), which alone changes the list and keeps it within
 * kMostRects.
 */
#include "platform/desktop/sdl/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

namespace {
SDL_Rect bounding(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }
}  // namespace

void Damage::add(const SDL_FRect& area) {
  // Written as a negation so that NaN sizes are dropped along with empty ones.
  if (!(area.w > 0 && area.h > 0)) return;
  // From x 10.2 and width 5 the range becomes 9 to 17.
  const int x0 = static_cast<int>(std::floor(area.x)) - 1;
  const int y0 = static_cast<int>(std::floor(area.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(area.x + area.w)) + 1;
  const int y1 = static_cast<int>(std::ceil(area.y + area.h)) + 1;
  add(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
}

void Damage::add_all() { add(screen_); }

void Damage::add(SDL_Rect rect) {
  SDL_Rect on_screen{};
  if (SDL_IntersectRect(&rect, &screen_, &on_screen)) join(on_screen);
}

void Damage::join(SDL_Rect rect) {
  // Whatever the new rectangle overlaps joins it, until it overlaps nothing.
  for (auto it = rects_.begin(); it != rects_.end();) {
    if (SDL_HasIntersection(&*it, &rect)) {
      rect = bounding(rect, *it);
      rects_.erase(it);
      // The grown rectangle may now overlap ones already passed, so the search starts over.
      it = rects_.begin();
    } else {
      ++it;
    }
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(rect);
    return;
  }
  auto least = rects_.begin();
  long long least_growth = std::numeric_limits<long long>::max();
  for (auto it = rects_.begin(); it != rects_.end(); ++it) {
    const long long growth = area(bounding(*it, rect)) - area(*it);
    if (growth < least_growth) {
      least_growth = growth;
      least = it;
    }
  }
  const SDL_Rect joined = bounding(*least, rect);
  rects_.erase(least);
  // The merged box can overlap others, so it goes through join() again; with one entry fewer, the
  // recursion ends.
  join(joined);
}

}  // namespace desktop
