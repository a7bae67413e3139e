/*
 * Turns rectangles into the range of positions a picture may take and finds a free position in it.
 * Corners become a world box, boxes become a reach relative to a point, and a reach inside an area
 * gives a range for each axis. Two such ranges can be combined before clear_spot() searches one.
 * The functions work on their arguments alone and keep no state.
 */
#include "level2/PlacingBounds.h"

#include <algorithm>
#include <cmath>

namespace placing_bounds {

namespace {
struct Span {
  float lo, hi;
};

// Solves area.lo <= p + reach.lo * growth and p + reach.hi * growth <= area.hi for p. With area 0
// to 10, reach -1 to 2 and growth 2, p runs from 2 to 6; growth 4 would give 4 to 2, so both ends
// become 5.
Span fit(Span area, Span reach, float growth) {
  const Span positions{area.lo - reach.lo * growth, area.hi - reach.hi * growth};
  if (positions.lo <= positions.hi) return positions;
  const float middle = (area.lo + area.hi) / 2;
  return {middle, middle};
}

constexpr float kSpotSteps = 4;  // candidate spots a picture's width (and height) apart

// Boxes that only touch along an edge do not cover each other.
bool covers(const ui::Rect& a, const ui::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool covers_any(const ui::Rect& box, const std::vector<ui::Rect>& taken) {
  return std::any_of(taken.begin(), taken.end(), [&](const ui::Rect& other) { return covers(box, other); });
}

// The points from `lo` to `hi`, `step` apart, both ends included.
std::vector<float> stops(float lo, float hi, float step) {
  std::vector<float> at;
  // A zero step, from a reach without size, gives just the ends. From 0 to 10 by 4 the loop adds
  // 0, 4 and 8, and 10 follows. Needs lo <= hi, or the list could be empty when back() is read.
  const int count = step > 0 ? static_cast<int>(std::floor((hi - lo) / step)) : 0;
  for (int k = 0; k <= count; ++k) at.push_back(lo + step * static_cast<float>(k));
  if (at.back() < hi) at.push_back(hi);
  return at;
}

Span overlap(Span first, Span second) {
  const Span shared{std::max(first.lo, second.lo), std::min(first.hi, second.hi)};
  return shared.lo <= shared.hi ? shared : first;
}
}  // namespace

ui::Rect world_box(const engine::GameObject& element) {
  engine::Vec3 corners[4];
  element.require<ui::RectTransform>().world_corners(corners);
  ui::Rect box{corners[0].xy(), corners[0].xy()};
  for (const engine::Vec3& corner : corners) {
    box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
    box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
  }
  return box;
}

ui::Rect reach_around(const std::vector<const engine::GameObject*>& parts, engine::Vec2 at) {
  // Starting from a zero box keeps `at` itself inside the reach, even when no part covers it or
  // the list is empty.
  ui::Rect reach{{0, 0}, {0, 0}};
  for (const engine::GameObject* part : parts) {
    const ui::Rect box = world_box(*part);
    reach.min = {std::min(reach.min.x, box.min.x - at.x), std::min(reach.min.y, box.min.y - at.y)};
    reach.max = {std::max(reach.max.x, box.max.x - at.x), std::max(reach.max.y, box.max.y - at.y)};
  }
  return reach;
}

ui::Rect positions_inside(const ui::Rect& area, const ui::Rect& reach, float growth) {
  const Span x = fit({area.min.x, area.max.x}, {reach.min.x, reach.max.x}, growth);
  const Span y = fit({area.min.y, area.max.y}, {reach.min.y, reach.max.y}, growth);
  return {{x.lo, y.lo}, {x.hi, y.hi}};
}

ui::Rect both(const ui::Rect& first, const ui::Rect& second) {
  const Span x = overlap({first.min.x, first.max.x}, {second.min.x, second.max.x});
  const Span y = overlap({first.min.y, first.max.y}, {second.min.y, second.max.y});
  return {{x.lo, y.lo}, {x.hi, y.hi}};
}

engine::Vec2 clear_spot(const ui::Rect& positions, const ui::Rect& reach, const std::vector<ui::Rect>& taken,
                        engine::Vec2 wanted) {
  wanted = {std::clamp(wanted.x, positions.min.x, positions.max.x), std::clamp(wanted.y, positions.min.y, positions.max.y)};
  const engine::Vec2 step = (reach.max - reach.min) * (1 / kSpotSteps);
  engine::Vec2 best = wanted;
  float best_distance = INFINITY;
  // The candidates form a grid from positions.min, so a clear `wanted` between grid points yields
  // a nearby grid point instead.
  for (const float x : stops(positions.min.x, positions.max.x, step.x))
    for (const float y : stops(positions.min.y, positions.max.y, step.y)) {
      const engine::Vec2 at{x, y};
      const float distance = (at - wanted).length();
      // On equal distances the spot found first stays: the smaller x, then the smaller y.
      if (distance >= best_distance || covers_any({reach.min + at, reach.max + at}, taken)) continue;
      best = at;
      best_distance = distance;
    }
  return best;
}

}  // namespace placing_bounds
