// Cuts a polygon outline, as content draws it (convex or hollow, either winding),
// into convex pieces that the overlap tests can work with.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace physics {

struct ConvexPieces {
  std::vector<engine::Vec2> points;   // the corners of every piece, one piece after another
  std::vector<std::uint32_t> ends;    // one past the last corner of each piece
};

// A convex outline stays one piece; a hollow one is cut into triangles. An
// outline that crosses itself keeps the triangles that could be cut and covers
// the rest by its convex hull. Fewer than three distinct corners give no piece.
ConvexPieces convex_pieces(std::span<const engine::Vec2> outline);

}  // namespace physics
