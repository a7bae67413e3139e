// The built-in players' vocabulary of finger gestures over named objects: tap,
// hold, drag, carry a tool onto something, slide along a path, rub back and forth
// over an object, and the waits between them. Each call plans steps of a
// FingerPlan, so every gesture is played with real finger events; where a gesture
// aims (a Spot) is worked out from the scene when its step begins. A press, a
// release and a slide each end on a frame of their own: the next gesture
// begins on the frame after.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/players/finger_plan.h"
#include "platform/engine/handles.h"
#include "platform/ui/rect_transform.h"

namespace players {

using Spot = FingerPlan::Point;
using Check = FingerPlan::Check;

// --- where gestures aim ------------------------------------------------------
Spot centre_of(engine::ObjectRef object);
// The object at `path` when the step begins.
Spot centre_of(std::string path);
// Where a tool touches things (the middle of its box collider).
Spot hotspot_of(engine::ObjectRef tool);
// A point given in the object's own units, on screen.
Spot point_of(engine::ObjectRef object, engine::Vec2 local);
Spot pixel(engine::Vec2 at);
// This far (screen pixels) from wherever the finger is when the step begins.
Spot from_finger(const FingerPlan& plan, engine::Vec2 by);
// The finger point that brings `part` (a point of the tool under the finger) onto `onto`.
Spot carried(const FingerPlan& plan, Spot part, Spot onto);

// --- gestures ----------------------------------------------------------------
void press(FingerPlan& plan, Spot on);
void release(FingerPlan& plan);
// With the finger down or lifted: a slide of `seconds` to `to`.
void slide(FingerPlan& plan, Spot to, double seconds);
// Down, and up again on the next frame.
void tap(FingerPlan& plan, Spot on);
// Down; until `until` holds (when given, naming it `what`); `seconds` more; up.
void hold(FingerPlan& plan, Spot on, double seconds, Check until = {}, std::string what = {});
// Down on `from`, a slide of `seconds` to `to`, up.
void drag(FingerPlan& plan, Spot from, Spot to, double seconds);
// With the finger down on a tool: slides so that `part` of the tool comes onto `onto`.
void carry(FingerPlan& plan, Spot part, Spot onto, double seconds);

// One leg of a path: where the finger goes and in how long.
struct Leg {
  Spot to;
  double seconds = 0;
};
void slide_along(FingerPlan& plan, std::vector<Leg> path);
// Rows across `area`, `row` pixels apart, reaching `row` beyond its sides: from
// one side `lead` seconds, across `cross` seconds, and back the other way.
// `shifted` starts half a row lower.
std::vector<Leg> rows_across(ui::Rect area, float row, double lead, double cross, bool shifted);

// Plans `round` (numbered from 0) again and again while `done` does not hold,
// checking now and whenever a round's steps are over; a repeat that outlasts the
// plan's patience gives up, naming `what`.
using Round = std::function<void(engine::World&, FingerPlan&, int)>;
void repeat_until(engine::World& world, FingerPlan& plan, Check done, std::string what, Round round);
// Back and forth across `over`, `reach` either side of its centre, a swing each
// `swing` seconds, until it is gone.
void rub(engine::World& world, FingerPlan& plan, engine::ObjectRef over, engine::Vec2 reach, double swing);

// --- waits -------------------------------------------------------------------
void wait(FingerPlan& plan, double seconds);
void wait_until(FingerPlan& plan, Check done, std::string what);
void wait_until_shown(FingerPlan& plan, engine::ObjectRef object, std::string what);
void wait_until_shown(FingerPlan& plan, std::string path, std::string what);
void wait_until_gone(FingerPlan& plan, std::string path, std::string what);
// Until `done` holds or `seconds` (less than the plan's patience) have passed,
// whichever comes first; never gives up. The caller looks at the world afterwards.
void wait_at_most(FingerPlan& plan, double seconds, Check done);

// --- around the ads ----------------------------------------------------------
// The overlay the interstitial shows on, over everything.
inline constexpr const char* kAdOverlay = "AdsManager/AdCanvas";
bool ad_overlay_up(const engine::World& world);
// A tap once no ad covers the screen.
void tap_uncovered(FingerPlan& plan, Spot on);

}  // namespace players
