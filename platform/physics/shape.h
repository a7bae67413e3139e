// A collider's outline in world units and the tests the contact system asks of
// it: do two outlines overlap, does an outline hold a point. An outline is a
// circle or a set of convex pieces (a box is one piece, a hollow polygon several).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace physics {

// An axis-aligned box in world units.
struct Aabb {
  engine::Vec2 min;
  engine::Vec2 max;

  // Open boxes: boxes that only share an edge do not overlap.
  bool overlaps(const Aabb& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool contains(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // A box that overlaps nothing and holds nothing; it sorts after every real box.
  static Aabb nowhere();
};

struct WorldShape {
  enum class Kind { empty, circle, pieces };
  // An axis across one edge of a piece, with the piece's own extent along it.
  struct EdgeAxis {
    engine::Vec2 axis;
    float lo, hi;
  };

  Kind kind = Kind::empty;
  engine::Vec2 center;  // circle
  float radius = 0;     // circle
  std::vector<engine::Vec2> points;         // pieces: the corners of every piece, one piece after another
  std::vector<std::uint32_t> piece_ends;    // pieces: one past the last corner of each piece
  std::vector<Aabb> piece_bounds;           // pieces: the bounds of each piece
  Aabb bounds = Aabb::nowhere();
  // The outline is exactly its bounds (an unturned box), so the bounds test is the whole test.
  bool fills_bounds = false;

  // Empties the outline but keeps its storage, so refilling it each frame does not allocate.
  void clear();
  void set_circle(engine::Vec2 at, float r);
  // Ends the piece made of the corners added since the previous piece; a piece
  // without area is dropped.
  void close_piece();
  // Bounds from the corners or the circle; an outline with no area, or with a
  // coordinate that is not finite, becomes empty.
  void finish();
  std::size_t piece_count() const { return piece_ends.size(); }
  std::span<const engine::Vec2> piece(std::size_t n) const;
  // The axes across the edges of piece n. They are worked out at the first test
  // that needs them and kept until the outline is refilled: an outline that
  // stands still is tested against many others, and most tests end at the bounds.
  std::span<const EdgeAxis> piece_axes(std::size_t n) const;
  bool is_empty() const { return kind == Kind::empty; }

 private:
  void work_out_axes() const;

  mutable std::vector<EdgeAxis> axes_;          // every piece's, one piece after another
  mutable std::vector<std::uint32_t> axis_ends_;  // one past the last axis of each piece
  mutable bool axes_ready_ = false;
};

// True when the insides of the two outlines share some area: outlines that only
// touch along an edge or at a corner do not overlap, and an empty one overlaps nothing.
bool overlaps(const WorldShape& a, const WorldShape& b);
// True when the point is inside the outline or on its border.
bool contains(const WorldShape& shape, engine::Vec2 point);

}  // namespace physics
