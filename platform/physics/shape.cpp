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
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) sum += cross(corners[i], corners[i + 1]);
  return sum + cross(corners.back(), corners.front());
}

Aabb bounds_of(std::span<const Vec2> corners) {
  Aabb box{corners[0], corners[0]};
  for (Vec2 p : corners) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// The longer side of a piece's bounds: the scale against which its area counts as none.
float extent(const Aabb& box) { return std::max(box.max.x - box.min.x, box.max.y - box.min.y); }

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

// Whether the other piece lies wholly on one side of the edge's piece along
// its axis (touching counts as apart). It stops at the first pair of corners
// that shows the two spans share some length.
bool separates(const WorldShape::EdgeAxis& edge, std::span<const Vec2> other) {
  bool short_of_hi = false, past_lo = false;
  for (Vec2 p : other) {
    const float v = dot(p, edge.axis);
    short_of_hi = short_of_hi || v < edge.hi;
    past_lo = past_lo || v > edge.lo;
    if (short_of_hi && past_lo) return false;
  }
  return true;
}

bool some_edge_separates(std::span<const WorldShape::EdgeAxis> edges, std::span<const Vec2> other) {
  return std::any_of(edges.begin(), edges.end(), [&](const WorldShape::EdgeAxis& e) { return separates(e, other); });
}

// Convex pieces overlap unless an axis across one of their edges separates them.
bool pieces_overlap(const WorldShape& a, std::size_t i, const WorldShape& b, std::size_t j) {
  if (!a.piece_bounds[i].overlaps(b.piece_bounds[j])) return false;
  return !some_edge_separates(a.piece_axes(i), b.piece(j)) && !some_edge_separates(b.piece_axes(j), a.piece(i));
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

// A piece the circle's bounds miss is too far away to meet it.
bool circle_meets_pieces(const WorldShape& circle, const WorldShape& shape) {
  for (std::size_t i = 0; i < shape.piece_count(); ++i)
    if (circle.bounds.overlaps(shape.piece_bounds[i]) && circle_meets_piece(circle.center, circle.radius, shape.piece(i)))
      return true;
  return false;
}

bool some_pieces_meet(const WorldShape& a, const WorldShape& b) {
  for (std::size_t i = 0; i < a.piece_count(); ++i)
    for (std::size_t j = 0; j < b.piece_count(); ++j)
      if (pieces_overlap(a, i, b, j)) return true;
  return false;
}

// A single four-cornered piece whose edges run along x and y by turns is its
// bounds' rectangle itself. (Pieces are convex and have area, so their corners
// come round in order: the four corners of the bounds are theirs only then.)
bool is_its_bounds(const WorldShape& shape) {
  if (shape.piece_count() != 1 || shape.points.size() != 4) return false;
  const std::span<const Vec2> p(shape.points);
  return (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y) ||
         (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x);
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
  piece_bounds.clear();
  bounds = Aabb::nowhere();
  fills_bounds = false;
  axes_.clear();
  axis_ends_.clear();
  axes_ready_ = false;
}

void WorldShape::set_circle(Vec2 at, float r) {
  kind = Kind::circle;
  center = at;
  radius = r;
}

void WorldShape::close_piece() {
  const std::uint32_t begin = piece_ends.empty() ? 0 : piece_ends.back();
  const std::span<const Vec2> corners(points.data() + begin, points.size() - begin);
  if (corners.size() < 3) {
    points.resize(begin);
    return;
  }
  const Aabb box = bounds_of(corners);
  const float size = extent(box);
  if (!(std::fabs(doubled_area(corners)) > 1e-6f * size * size)) {
    points.resize(begin);
    return;
  }
  kind = Kind::pieces;
  piece_ends.push_back(static_cast<std::uint32_t>(points.size()));
  piece_bounds.push_back(box);
}

void WorldShape::finish() {
  if (kind == Kind::circle) {
    bounds = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    if (!(radius > 0)) kind = Kind::empty;
  } else if (kind == Kind::pieces) {
    bounds = piece_bounds[0];
    for (const Aabb& box : piece_bounds) {
      bounds.min = {std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)};
      bounds.max = {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)};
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

std::span<const WorldShape::EdgeAxis> WorldShape::piece_axes(std::size_t n) const {
  if (!axes_ready_) work_out_axes();
  const std::uint32_t begin = n == 0 ? 0 : axis_ends_[n - 1];
  return {axes_.data() + begin, axis_ends_[n] - begin};
}

void WorldShape::work_out_axes() const {
  for (std::size_t n = 0; n < piece_count(); ++n) {
    const std::span<const Vec2> corners = piece(n);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 e = corners[(i + 1) % corners.size()] - corners[i];
      const Vec2 axis{-e.y, e.x};
      if (axis.x == 0 && axis.y == 0) continue;  // a repeated corner is no edge
      const Interval own = project(corners, axis);
      axes_.push_back({axis, own.lo, own.hi});
    }
    axis_ends_.push_back(static_cast<std::uint32_t>(axes_.size()));
  }
  axes_ready_ = true;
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
