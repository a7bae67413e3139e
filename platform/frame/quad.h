// The screen-space rectangle of a drawn element: four screen points, for it may
// be turned, scaled or mirrored, and the parts of it that a picture or a line
// of text takes.
#pragma once

#include "platform/engine/math.h"

namespace frame {

// Corners in screen pixels, in the order of ui::RectTransform::world_corners:
// bottom left, top left, top right, bottom right.
struct Quad {
  static constexpr int kBottomLeft = 0;
  static constexpr int kTopLeft = 1;
  static constexpr int kTopRight = 2;
  static constexpr int kBottomRight = 3;

  engine::Vec2 corners[4];

  // The point at (u, v) of the rectangle: u from left to right, v from top to bottom, both 0..1.
  engine::Vec2 at(float u, float v) const;
  float width() const;   // length of the top edge
  float height() const;  // length of the left edge
  // The part (u0, v0) .. (u1, v1) of this rectangle.
  Quad part(float u0, float v0, float u1, float v1) const;
};

// The centred part of `quad` that has the proportions `aspect` (width / height);
// the whole quad when either has no size.
Quad fitted(const Quad& quad, float aspect);

}  // namespace frame
