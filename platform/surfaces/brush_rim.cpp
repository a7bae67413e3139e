#include "platform/surfaces/brush_rim.h"

#include <algorithm>
#include <cmath>

namespace surfaces {

namespace {
constexpr float kRimWidth = 1;  // layer pixels over which the edge fades

// Distance from p to the segment a -> b, all in brush space (the brush is the unit disc there).
float distance_to_segment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = b - a;
  const float length_sq = d.x * d.x + d.y * d.y;
  const float t = length_sq > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length_sq, 0.0f, 1.0f) : 0;
  const engine::Vec2 nearest = a + d * t;
  return (p - nearest).length();
}
}  // namespace

GridStroke reach_of_rim(const GridStroke& stroke) {
  const float half = kRimWidth / 2;
  return {stroke.from, stroke.to, {stroke.radius.x + half, stroke.radius.y + half}};
}

// The distance is measured in brush space, where the brush is round, and turned
// back into pixels with the brush's mean radius: layer pixels are near enough
// square for the rim's one pixel.
float rim_coverage(const GridStroke& stroke, int x, int y) {
  const engine::Vec2 r = stroke.radius;
  if (r.x <= 0 || r.y <= 0) return 0;
  const auto to_brush = [r](engine::Vec2 p) { return engine::Vec2{p.x / r.x, p.y / r.y}; };
  const engine::Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
  const float across = distance_to_segment(to_brush(centre), to_brush(stroke.from), to_brush(stroke.to));
  const float beyond_edge = (across - 1) * (r.x + r.y) / 2;
  return std::clamp(0.5f - beyond_edge / kRimWidth, 0.0f, 1.0f);
}

}  // namespace surfaces
