#include "platform/desktop/sdl/opaque_core.h"

#include <algorithm>

#include "platform/desktop/sdl/sdl_handles.h"

namespace desktop {

namespace {

// Fully opaque pixels of an ARGB8888 surface.
class Opacity {
 public:
  explicit Opacity(const SDL_Surface& argb) : s_(argb) {}
  int width() const { return s_.w; }
  int height() const { return s_.h; }
  bool at(int x, int y) const {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s_.pixels) + y * s_.pitch);
    return row[x] >> 24 == 0xFFu;
  }
  bool row(int y, int x0, int x1) const {
    for (int x = x0; x < x1; ++x)
      if (!at(x, y)) return false;
    return true;
  }
  bool column(int x, int y0, int y1) const {
    for (int y = y0; y < y1; ++y)
      if (!at(x, y)) return false;
    return true;
  }

 private:
  const SDL_Surface& s_;
};

// The opaque run through the middle pixel along its row, then as many rows above and below as are opaque across it.
SDL_Rect grown_from_row(const Opacity& o, int cx, int cy) {
  int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
  while (x0 > 0 && o.at(x0 - 1, cy)) --x0;
  while (x1 < o.width() && o.at(x1, cy)) ++x1;
  while (y0 > 0 && o.row(y0 - 1, x0, x1)) --y0;
  while (y1 < o.height() && o.row(y1, x0, x1)) ++y1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The same along the middle pixel's column, then as many columns left and right as are opaque along it.
SDL_Rect grown_from_column(const Opacity& o, int cx, int cy) {
  int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
  while (y0 > 0 && o.at(cx, y0 - 1)) --y0;
  while (y1 < o.height() && o.at(cx, y1)) ++y1;
  while (x0 > 0 && o.column(x0 - 1, y0, y1)) --x0;
  while (x1 < o.width() && o.column(x1, y0, y1)) ++x1;
  return {x0, y0, x1 - x0, y1 - y0};
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

SDL_Rect opaque_core(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  if (!surface->format->Amask) return {0, 0, surface->w, surface->h};
  SurfacePtr converted;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
  }
  const Opacity opacity(converted ? *converted : *surface);
  const int cx = surface->w / 2;
  const int cy = surface->h / 2;
  if (!opacity.at(cx, cy)) return {};
  // A card with rounded corners loses its corner rows one way and its corner columns the other: the larger is kept.
  const SDL_Rect by_row = grown_from_row(opacity, cx, cy);
  const SDL_Rect by_column = grown_from_column(opacity, cx, cy);
  return area(by_row) >= area(by_column) ? by_row : by_column;
}

}  // namespace desktop
