// An SVG rasterised at a size its proportions do not divide evenly leaves its
// last row (or column) only partly covered: the drawing runs on past the edge,
// where the picture cuts it. An edge pixel that is partly see-through beside a
// fully opaque one within takes that one's colour, so a backdrop shows no faint
// seam along its edge.
#pragma once

#include <cstdint>

namespace frame {

// Closes the cut edges of RGBA pixels, `pitch` bytes a row.
void close_cut_edges(std::uint8_t* rgba, int width, int height, int pitch);

}  // namespace frame
