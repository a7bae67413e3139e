// The pixels a round brush covers when it moves along a straight line: the row
// runs of a grid whose pixel centres lie within the brush radius of the segment.
// Scratching and painting both rasterise the finger's path through this.
#pragma once

#include <functional>

#include "platform/engine/math.h"

namespace surfaces {

// A stroke in grid pixels (x right, y down, pixel (i, j) spans [i, i+1) x [j, j+1)).
// The radius is given per axis: a circle on screen is an ellipse on a grid whose
// pixels are not square.
struct GridStroke {
  engine::Vec2 from;
  engine::Vec2 to;
  engine::Vec2 radius;
};

// Called with one run of covered pixels of a row, `first` to `last` inclusive.
using SpanVisitor = std::function<void(int row, int first, int last)>;

// Visits every covered pixel of a width x height grid exactly once, as at most one
// run per row: the swept brush is convex, so each row cuts it in one interval.
void for_each_stroke_span(const GridStroke& stroke, int width, int height, const SpanVisitor& visit);

}  // namespace surfaces
