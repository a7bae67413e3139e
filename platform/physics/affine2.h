// The part of an object's world matrix that colliders use: the 2D affine map
// from local x, y onto the world's x, y plane (what the orthographic camera sees).
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace physics {

struct Affine2 {
  // x' = a x + b y + tx, y' = c x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 of(const engine::Mat4& m) {
    return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[3][0], m.m[3][1]};
  }
  engine::Vec2 apply(engine::Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // How far a unit step along local x (or y) goes in the world.
  float x_axis_length() const { return std::hypot(a, c); }
  float y_axis_length() const { return std::hypot(b, d); }
  // True when the map squashes the plane onto a line or a point (a zero scale, or a
  // turn of 90 degrees about x or y): whatever it carries has no area.
  bool flattens() const {
    const float area = std::fabs(a * d - b * c);
    const float longer = std::max(x_axis_length(), y_axis_length());
    return !(area > kFlatness * longer * longer);
  }

 private:
  // The share of its longer axis's square below which the mapped unit square counts
  // as flat (as for polygon pieces); float rounding of a 90 degree turn leaves about 4e-8.
  static constexpr float kFlatness = 1e-6f;
};

}  // namespace physics
