/*
 * Cuts an outline into convex pieces by ear clipping. The ring first loses its repeated corners
 * and is made counter-clockwise, because the convexity and ear tests read a positive turn as a
 * left turn. A ring that is already convex goes out whole; otherwise one corner at a time is cut
 * off as a triangle. When no corner can be cut, the convex hull of what remains ends the work.
 */
#include "platform/physics/convex_pieces.h"

#include <algorithm>

namespace physics {

using engine::Vec2;

namespace {

// Twice the signed area of triangle abc: positive when the path turns left at b, zero when the
// three lie on one line.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> without_repeats(std::span<const Vec2> outline) {
  std::vector<Vec2> out;
  for (Vec2 p : outline)
    if (out.empty() || !(out.back() == p)) out.push_back(p);
  while (out.size() > 1 && out.front() == out.back()) out.pop_back();
  return out;
}

float doubled_area(const std::vector<Vec2>& ring) {
  float sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum;
}

// How often the edges reverse their direction along x (or y, when `along_y`);
// a convex outline goes out and back once, a star that winds twice goes more often.
int reversals(const std::vector<Vec2>& ring, bool along_y) {
  // The step from the last edge back to the first is not compared, so a convex ring gives at most
  // 2. A five-pointed star drawn in one stroke turns left at each corner too, but gives at least
  // 3.
  int count = 0;
  float last = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 e = ring[(i + 1) % ring.size()] - ring[i];
    const float step = along_y ? e.y : e.x;
    if (step == 0) continue;
    if (last != 0 && (step > 0) != (last > 0)) ++count;
    last = step;
  }
  return count;
}

// Counter-clockwise, without a corner that turns backwards, and going round once.
bool is_convex_ccw(const std::vector<Vec2>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (turn(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]) < 0) return false;
  return reversals(ring, false) <= 2 && reversals(ring, true) <= 2;
}

void add_piece(ConvexPieces& out, std::span<const Vec2> corners) {
  out.points.insert(out.points.end(), corners.begin(), corners.end());
  out.ends.push_back(static_cast<std::uint32_t>(out.points.size()));
}

bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

// Whether the corner at ring[at] can be cut off as a triangle of a counter-clockwise ring.
bool is_ear(const std::vector<Vec2>& ring, std::size_t at) {
  const std::size_t n = ring.size();
  const Vec2 a = ring[(at + n - 1) % n], b = ring[at], c = ring[(at + 1) % n];
  // A flat or backward corner is no ear. In the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), corner
  // (0,0) fails below because (1,1) lies on its triangle's border, while (2,0) passes.
  if (turn(a, b, c) <= 0) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 p = ring[i];
    if (p == a || p == b || p == c) continue;
    if (in_triangle(p, a, b, c)) return false;
  }
  return true;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 l, Vec2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass builds the lower chain and the second, over the reversed points, the upper
    // one; the floor keeps the second from popping corners of the first.
    const std::size_t floor = hull.size();
    for (Vec2 p : points) {
      while (hull.size() >= floor + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
      hull.push_back(p);
    }
    // The chain's last point is also the start of the next chain.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

// Ear clipping; `ring` is counter-clockwise and is used up.
void cut_into_triangles(std::vector<Vec2> ring, ConvexPieces& out) {
  while (ring.size() > 3) {
    std::size_t ear = 0;
    while (ear < ring.size() && !is_ear(ring, ear)) ++ear;
    if (ear == ring.size()) {
      // A remainder that lies on one line gives a hull of two points and so adds no piece.
      const std::vector<Vec2> hull = convex_hull(ring);
      if (hull.size() >= 3) add_piece(out, hull);
      return;
    }
    const std::size_t n = ring.size();
    const Vec2 triangle[3] = {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]};
    add_piece(out, triangle);
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (turn(ring[0], ring[1], ring[2]) > 0) add_piece(out, ring);
}

}  // namespace

ConvexPieces convex_pieces(std::span<const Vec2> outline) {
  std::vector<Vec2> ring = without_repeats(outline);
  ConvexPieces out;
  if (ring.size() < 3) return out;
  if (doubled_area(ring) < 0) std::reverse(ring.begin(), ring.end());
  if (is_convex_ccw(ring)) {
    add_piece(out, ring);
    return out;
  }
  cut_into_triangles(std::move(ring), out);
  return out;
}

}  // namespace physics
