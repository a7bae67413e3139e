#include "platform/surfaces/stroke_spans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace surfaces {
namespace {

// Work happens in brush space, where the brush is the unit disc: grid x is divided
// by the x radius and grid y by the y radius.
struct Interval {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  bool empty() const { return lo > hi; }
  void join(Interval other) {
    if (other.empty()) return;
    lo = std::min(lo, other.lo);
    hi = std::max(hi, other.hi);
  }
  Interval meet(Interval other) const { return {std::max(lo, other.lo), std::min(hi, other.hi)}; }
};

constexpr double kFlat = 1e-12;
const Interval kEverything{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

// The w with lo <= w * c <= hi.
Interval solve_between(double c, double lo, double hi) {
  if (std::fabs(c) < kFlat) return lo <= 0 && 0 <= hi ? kEverything : Interval{};
  return c > 0 ? Interval{lo / c, hi / c} : Interval{hi / c, lo / c};
}

// The row v of the unit disc centred at (cu, cv).
Interval disc_row(double cu, double cv, double v) {
  const double dv = v - cv;
  const double rest = 1.0 - dv * dv;
  if (rest < 0) return {};
  const double half = std::sqrt(rest);
  return {cu - half, cu + half};
}

// The row v of the band of half-width 1 around the segment a -> a + d, between its
// end caps: 0 <= (p - a).d <= |d|^2 and |(p - a) x d| <= |d|.
Interval band_row(double au, double av, double du, double dv, double v) {
  const double length_sq = du * du + dv * dv;
  if (length_sq < kFlat) return {};
  const double length = std::sqrt(length_sq);
  const double k = v - av;
  const Interval along = solve_between(du, -k * dv, length_sq - k * dv);
  const Interval across = solve_between(dv, k * du - length, k * du + length);
  const Interval w = along.meet(across);
  if (w.empty()) return {};
  return {au + w.lo, au + w.hi};
}

bool usable(const GridStroke& s) {
  const float values[] = {s.from.x, s.from.y, s.to.x, s.to.y, s.radius.x, s.radius.y};
  return std::all_of(std::begin(values), std::end(values), [](float f) { return std::isfinite(f); }) &&
         s.radius.x > 0 && s.radius.y > 0;
}

// Pixel indices whose centre (i + 0.5) lies in [lo, hi], clamped into [0, count - 1].
bool pixel_range(double lo, double hi, int count, int& first, int& last) {
  const double f = std::max(0.0, std::ceil(lo - 0.5));
  const double l = std::min(static_cast<double>(count) - 1.0, std::floor(hi - 0.5));
  if (f > l) return false;
  first = static_cast<int>(f);
  last = static_cast<int>(l);
  return true;
}

}  // namespace

void for_each_stroke_span(const GridStroke& stroke, int width, int height, const SpanVisitor& visit) {
  if (width <= 0 || height <= 0 || !usable(stroke)) return;
  const double rx = stroke.radius.x, ry = stroke.radius.y;
  const double au = stroke.from.x / rx, av = stroke.from.y / ry;
  const double bu = stroke.to.x / rx, bv = stroke.to.y / ry;
  int first_row = 0, last_row = 0;
  const double top = std::min(stroke.from.y, stroke.to.y) - ry;
  const double bottom = std::max(stroke.from.y, stroke.to.y) + ry;
  if (!pixel_range(top, bottom, height, first_row, last_row)) return;
  for (int row = first_row; row <= last_row; ++row) {
    const double v = (row + 0.5) / ry;
    Interval cut = disc_row(au, av, v);
    cut.join(disc_row(bu, bv, v));
    cut.join(band_row(au, av, bu - au, bv - av, v));
    int first = 0, last = 0;
    if (!cut.empty() && pixel_range(cut.lo * rx, cut.hi * rx, width, first, last)) visit(row, first, last);
  }
}

}  // namespace surfaces
