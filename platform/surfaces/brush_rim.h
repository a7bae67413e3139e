// How much of a layer pixel a round brush's stroke covers, so that a painted
// stroke's edge fades over one pixel instead of stepping from pixel to pixel.
#pragma once

#include "platform/surfaces/stroke_spans.h"

namespace surfaces {

// The stroke as far as its rim reaches: the pixels with any share of it.
GridStroke reach_of_rim(const GridStroke& stroke);

// The share (0..1) of pixel (x, y) under the stroke: 1 well inside, a half where
// the brush's edge passes through the pixel's centre, 0 a pixel beyond it.
float rim_coverage(const GridStroke& stroke, int x, int y);

}  // namespace surfaces
