#include "platform/ui/plane.h"

namespace ui {

namespace {
using engine::Vec2;

// How small the plane's area on screen may be, against its own area, before it
// counts as seen edge-on: this catches axes scaled to zero, axes turned along the
// view and axes sheared onto each other alike.
constexpr float kFlatness = 1e-5f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float column_length_squared(const engine::Mat4& m, int c) {
  return m.m[c][0] * m.m[c][0] + m.m[c][1] * m.m[c][1] + m.m[c][2] * m.m[c][2];
}

// The point is projected onto the axis that keeps the most length on screen; the
// other coordinate stays at the pivot.
PlanePoint project_on_flat_plane(Vec2 u, Vec2 v, Vec2 d) {
  const float uu = dot(u, u);
  const float vv = dot(v, v);
  if (uu >= vv && uu > 0) return {{dot(d, u) / uu, 0}, true};
  if (vv > 0) return {{0, dot(d, v) / vv}, true};
  return {{0, 0}, true};
}
}  // namespace

PlanePoint world_to_plane(const engine::Mat4& m, Vec2 world_point) {
  const Vec2 u{m.m[0][0], m.m[0][1]};
  const Vec2 v{m.m[1][0], m.m[1][1]};
  const Vec2 d = world_point - Vec2{m.m[3][0], m.m[3][1]};
  const float det = cross(u, v);
  // Compared squared, which spares two square roots per hit test.
  const float own_area_squared = column_length_squared(m, 0) * column_length_squared(m, 1);
  if (!(det * det > kFlatness * kFlatness * own_area_squared)) return project_on_flat_plane(u, v, d);
  return {{cross(d, v) / det, cross(u, d) / det}, false};
}

}  // namespace ui
