/*
 * Maps fractions of an element's rectangle to screen points, so that a part of a turned or
 * mirrored quad turns with it.
 */
#include "platform/frame/quad.h"

namespace frame {

using engine::Vec2;

namespace {
float distance(Vec2 a, Vec2 b) { return (b - a).length(); }
}  // namespace

Vec2 Quad::at(float u, float v) const {
  // Only three corners are read: the fourth is taken to complete a parallelogram.
  const Vec2 top_left = corners[kTopLeft];
  return top_left + (corners[kTopRight] - top_left) * u + (corners[kBottomLeft] - top_left) * v;
}

float Quad::width() const { return distance(corners[kTopLeft], corners[kTopRight]); }
float Quad::height() const { return distance(corners[kTopLeft], corners[kBottomLeft]); }

Quad Quad::part(float u0, float v0, float u1, float v1) const {
  return Quad{{at(u0, v1), at(u0, v0), at(u1, v0), at(u1, v1)}};
}

Quad fitted(const Quad& quad, float aspect) {
  const float w = quad.width();
  const float h = quad.height();
  if (aspect <= 0 || w <= 0 || h <= 0) return quad;
  // Too wide, so the sides are trimmed: 200 x 100 at aspect 1 gives a margin of 0.25 and leaves
  // the middle 100 x 100.
  if (w / h > aspect) {
    const float margin = (1 - h * aspect / w) / 2;
    return quad.part(margin, 0, 1 - margin, 1);
  }
  const float margin = (1 - w / aspect / h) / 2;
  return quad.part(0, margin, 1, 1 - margin);
}

}  // namespace frame
