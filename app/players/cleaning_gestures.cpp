#include "app/players/cleaning_gestures.h"

#include "app/players/scene_reading.h"

namespace players::cleaning {

using engine::ObjectRef;
using engine::World;

namespace {
// Scrubbing: the towel swings this far either side of a drop, a swing a tenth of a second.
constexpr float kScrubReach = 135;
constexpr double kScrubSwing = 0.1;
// Brushing: rows this far apart (the brush is 55 units round), each crossed in this time.
constexpr float kBrushRow = 50;
constexpr double kBrushRowLead = 0.06;
constexpr double kBrushRowSeconds = 0.3;
}  // namespace

void take_hold(FingerPlan& plan, Spot at) {
  wait(plan, kSettle);
  wait_until_gone(plan, kAdOverlay, "the ad overlay to close");
  press(plan, std::move(at));
}

void wash(FingerPlan& plan, ObjectRef pump, const std::vector<ObjectRef>& spots) {
  take_hold(plan, centre_of(pump));
  for (const ObjectRef& spot : spots) {
    wait_until_shown(plan, spot, "water spot");
    carry(plan, hotspot_of(pump), centre_of(spot), 0.25);
    wait_until(plan, [spot](World&) { return collider_gone(spot); }, "the spot to be washed");
  }
  release(plan);
}

void scrub(FingerPlan& plan, Spot choice, Spot towel, const std::vector<ObjectRef>& drops) {
  wait(plan, kSettle);
  tap_uncovered(plan, std::move(choice));
  wait(plan, 0.6);
  take_hold(plan, std::move(towel));
  for (const ObjectRef& drop : drops) {
    // A drop may have gone already, wiped with a neighbour.
    plan.then([drop](World& w, FingerPlan& p) {
      if (!drop) return;
      slide(p, centre_of(drop), 0.2);
      rub(w, p, drop, {canvas_to_pixels(w, kScrubReach), 0}, kScrubSwing);
    });
  }
  release(plan);
}

void brush(FingerPlan& plan, ObjectRef brush, ObjectRef dirt, ObjectRef drier) {
  take_hold(plan, centre_of(brush));
  plan.then([dirt, drier](World& w, FingerPlan& p) {
    repeat_until(w, p, [drier](World&) { return is_shown(drier); }, "the dirt to be brushed off",
                 [dirt](World& again, FingerPlan& each, int pass) {
                   slide_along(each, rows_across(screen_rect(*dirt), canvas_to_pixels(again, kBrushRow),
                                                 kBrushRowLead, kBrushRowSeconds, pass % 2 != 0));
                 });
  });
  release(plan);
}

}  // namespace players::cleaning
