// A pixel grid stretched over a UI element's rectangle (row 0 at the top): maps
// screen pixels and canvas lengths onto it, following the element's transform.
#pragma once

#include <optional>

#include "platform/engine/object.h"
#include "platform/surfaces/stroke_spans.h"
#include "platform/ui/rect_transform.h"

namespace surfaces {

class RectGrid {
 public:
  // Nothing when the object has no rect transform, or its rectangle is flat (it
  // then covers no screen pixel a finger could touch).
  static std::optional<RectGrid> of(const engine::GameObject& object, int width, int height);

  engine::Vec2 screen_to_grid(engine::Vec2 screen) const;
  // A length in canvas units as grid pixels along x and along y.
  engine::Vec2 canvas_length(float length) const;
  GridStroke stroke(engine::Vec2 from_screen, engine::Vec2 to_screen, float canvas_radius) const;

 private:
  RectGrid(const ui::RectTransform& rect, engine::Vec2 grid_size, engine::Vec2 canvas_per_local);

  const ui::RectTransform* rect_;  // only lives for the call that made the grid
  ui::Rect local_;
  engine::Vec2 pixels_per_local_;
  engine::Vec2 canvas_per_local_;
};

}  // namespace surfaces
