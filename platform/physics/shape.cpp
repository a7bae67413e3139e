/*
 * Builds outlines in world units and tests them for overlap and for holding a point. An outline is
 * refilled by clear, then set_circle or runs of corners each ended by close_piece, and last
 * finish, which sets the bounds and may empty it. The tests rely on that: they try the bounds
 * first, then go on to circle distances or piece-by-piece checks. Overlap is strict, so mere
 * touching does not count, while holding a point includes the border.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics {

using engine::Vec2;

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Twice the signed area of a closed run of corners.
float doubled_area(std::span<const Vec2> corners) {
  float sum = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) sum += cross(corners[i], corners[(i + 1) % corners.size()]);
  return sum;
}

// The longer side of the corners' bounds: the scale against which a piece's area counts as none.
float extent(std::span<const Vec2> corners) {
  float lo_x = corners[0].x, hi_x = lo_x, lo_y = corners[0].y, hi_y = lo_y;
  for (Vec2 p : corners) {
    lo_x = std::min(lo_x, p.x);
    hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y);
    hi_y = std::max(hi_y, p.y);
  }
  return std::max(hi_x - lo_x, hi_y - lo_y);
}

struct Interval {
  float lo, hi;
};

Interval project(std::span<const Vec2> corners, Vec2 axis) {
  Interval out{dot(corners[0], axis), dot(corners[0], axis)};
  for (Vec2 p : corners) {
    const float v = dot(p, axis);
    out.lo = std::min(out.lo, v);
    out.hi = std::max(out.hi, v);
  }
  return out;
}

// Whether some edge of `edges` separates the two pieces (touching counts as separated).
bool has_separating_edge(std::span<const Vec2> edges, std::span<const Vec2> a, std::span<const Vec2> b) {
  // Two convex pieces are apart exactly when the normal of an edge of one of them separates their
  // projections. The axis needs no unit length, since both pieces are measured along the same one.
  // Projections 0..1 and 1..2 count as separated because 1 <= 1.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Vec2 e = edges[(i + 1) % edges.size()] - edges[i];
    const Vec2 axis{-e.y, e.x};
    if (axis.x == 0 && axis.y == 0) continue;  // a repeated corner is no edge
    const Interval pa = project(a, axis);
    const Interval pb = project(b, axis);
    if (pa.hi <= pb.lo || pb.hi <= pa.lo) return true;
  }
  return false;
}

// Both sets of edges must be tried, as the separating edge may belong to either piece.
bool pieces_overlap(std::span<const Vec2> a, std::span<const Vec2> b) {
  return !has_separating_edge(a, a, b) && !has_separating_edge(b, a, b);
}

// Inside or on the border, whichever way the piece winds (a mirrored object winds it backwards).
bool piece_holds(std::span<const Vec2> piece, Vec2 p) {
  bool left = false, right = false;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Vec2 from = piece[i];
    const float side = cross(piece[(i + 1) % piece.size()] - from, p - from);
    // A point on an edge's line gives zero and sets neither flag. Only a point with edges on both
    // sides of it is outside, so the winding does not matter.
    left = left || side > 0;
    right = right || side < 0;
  }
  return !(left && right);
}

float squared_distance_to_segment(Vec2 p, Vec2 from, Vec2 to) {
  const Vec2 e = to - from;
  const float length2 = dot(e, e);
  // Clamping keeps the nearest point on the segment. For p (3,1) and the segment (0,0) to (2,0), t
  // is 6/4, cut to 1, so the gap is (1,1) and the result 2. A segment of no length uses its start
  // and avoids a division by zero.
  const float t = length2 > 0 ? std::clamp(dot(p - from, e) / length2, 0.0f, 1.0f) : 0.0f;
  const Vec2 gap = p - (from + e * t);
  return dot(gap, gap);
}

bool circle_meets_piece(Vec2 center, float radius, std::span<const Vec2> piece) {
  // Needed for a circle lying well inside a large piece, where no edge comes within the radius.
  if (piece_holds(piece, center)) return true;
  const float r2 = radius * radius;
  for (std::size_t i = 0; i < piece.size(); ++i)
    if (squared_distance_to_segment(center, piece[i], piece[(i + 1) % piece.size()]) < r2) return true;
  return false;
}

bool circle_meets_pieces(const WorldShape& circle, const WorldShape& shape) {
  for (std::size_t i = 0; i < shape.piece_count(); ++i)
    if (circle_meets_piece(circle.center, circle.radius, shape.piece(i))) return true;
  return false;
}

bool some_pieces_meet(const WorldShape& a, const WorldShape& b) {
  for (std::size_t i = 0; i < a.piece_count(); ++i)
    for (std::size_t j = 0; j < b.piece_count(); ++j)
      if (pieces_overlap(a.piece(i), b.piece(j))) return true;
  return false;
}

// A single four-cornered convex piece that has every corner of its bounds among
// its own corners is the bounds' rectangle itself.
bool is_its_bounds(const WorldShape& shape) {
  if (shape.piece_count() != 1 || shape.points.size() != 4) return false;
  const Aabb& box = shape.bounds;
  const Vec2 corners[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  // The comparison is exact, so a box turned even slightly fails here and takes the full piece
  // test.
  return std::all_of(std::begin(corners), std::end(corners), [&](Vec2 c) {
    return std::find(shape.points.begin(), shape.points.end(), c) != shape.points.end();
  });
}

bool finite(const Aabb& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.y);
}

}  // namespace

Aabb Aabb::nowhere() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  // With both corners at infinity, the strict comparisons in Aabb::overlaps fail even against
  // another such box.
  return {{inf, inf}, {inf, inf}};
}

void WorldShape::clear() {
  kind = Kind::empty;
  points.clear();
  piece_ends.clear();
  bounds = Aabb::nowhere();
  fills_bounds = false;
}

void WorldShape::set_circle(Vec2 at, float r) {
  kind = Kind::circle;
  center = at;
  radius = r;
}

void WorldShape::close_piece() {
  const std::uint32_t begin = piece_ends.empty() ? 0 : piece_ends.back();
  const std::span<const Vec2> corners(points.data() + begin, points.size() - begin);
  // The limit grows with the piece's size: at an extent of 1000, a doubled area of 1 or less
  // counts as none. An area that is not a number fails the comparison too, so that piece is
  // dropped.
  const bool has_area =
      corners.size() >= 3 && std::fabs(doubled_area(corners)) > 1e-6f * extent(corners) * extent(corners);
  if (!has_area) {
    // Takes the dropped corners out again, so that the next piece starts where the last kept one
    // ended.
    points.resize(begin);
    return;
  }
  kind = Kind::pieces;
  piece_ends.push_back(static_cast<std::uint32_t>(points.size()));
}

void WorldShape::finish() {
  if (kind == Kind::circle) {
    bounds = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    // Written as a negation so that a radius that is not a number also empties the outline, along
    // with zero and negative ones.
    if (!(radius > 0)) kind = Kind::empty;
  } else if (kind == Kind::pieces) {
    // The kind becomes pieces only when close_piece has kept a piece, so there is a first corner
    // to start from.
    bounds = {points[0], points[0]};
    for (Vec2 p : points) {
      bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
      bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
  }
  if (kind == Kind::empty || !finite(bounds)) {
    clear();
    return;
  }
  fills_bounds = is_its_bounds(*this);
}

std::span<const Vec2> WorldShape::piece(std::size_t n) const {
  const std::uint32_t begin = n == 0 ? 0 : piece_ends[n - 1];
  return {points.data() + begin, piece_ends[n] - begin};
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
  if (a.is_empty() || b.is_empty() || !a.bounds.overlaps(b.bounds)) return false;
  // The bounds were just found to overlap, and here they are the outlines themselves.
  if (a.fills_bounds && b.fills_bounds) return true;
  if (a.kind == WorldShape::Kind::circle && b.kind == WorldShape::Kind::circle) {
    const Vec2 gap = a.center - b.center;
    const float reach = a.radius + b.radius;
    // Squares are compared to spare a root. Circles of radius 1 and 2 with centers 3 apart give 9
    // < 9, so they only touch.
    return dot(gap, gap) < reach * reach;
  }
  if (a.kind == WorldShape::Kind::circle) return circle_meets_pieces(a, b);
  if (b.kind == WorldShape::Kind::circle) return circle_meets_pieces(b, a);
  return some_pieces_meet(a, b);
}

bool contains(const WorldShape& shape, Vec2 point) {
  if (shape.is_empty() || !shape.bounds.contains(point)) return false;
  if (shape.fills_bounds) return true;
  if (shape.kind == WorldShape::Kind::circle) {
    const Vec2 gap = point - shape.center;
    // Unlike the overlap test, this one includes equality, so a point on the rim is held.
    return dot(gap, gap) <= shape.radius * shape.radius;
  }
  for (std::size_t i = 0; i < shape.piece_count(); ++i)
    if (piece_holds(shape.piece(i), point)) return true;
  return false;
}

}  // namespace physics
