#include "platform/frame/letterbox.h"

#include <algorithm>

namespace frame {

namespace {
constexpr int kAspectWide = 16;
constexpr int kAspectHigh = 9;
}  // namespace

Viewport letterbox(int window_width, int window_height) {
  window_width = std::max(1, window_width);
  window_height = std::max(1, window_height);
  Viewport v;
  // Integer arithmetic: the wider of the two fits decides, so no rounding makes
  // the area overflow the window.
  if (static_cast<long long>(window_width) * kAspectHigh > static_cast<long long>(window_height) * kAspectWide) {
    v.height = window_height;
    v.width = std::max(1, window_height * kAspectWide / kAspectHigh);
  } else {
    v.width = window_width;
    v.height = std::max(1, window_width * kAspectHigh / kAspectWide);
  }
  v.x = (window_width - v.width) / 2;
  v.y = (window_height - v.height) / 2;
  return v;
}

engine::Vec2 window_to_screen(const Viewport& viewport, engine::Vec2 window) {
  return {window.x - static_cast<float>(viewport.x), window.y - static_cast<float>(viewport.y)};
}

}  // namespace frame
