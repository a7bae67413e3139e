// Shows a picture only inside a shape: the element's scratch-off surface, given a
// brush of no size so that nothing is ever rubbed off, holds the shape as its
// coverage, and the renderer draws the element's picture through that coverage.
// The pouches wear their fabric this way, cut to their outline.
#pragma once

#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/shape.h"

namespace content {

// `width` x `height` is the coverage grid stretched over the element.
void shape_picture(surfaces::ScratchSurface& surface, const surfaces::Shape& shape, int width, int height);

}  // namespace content
