// The cleaning both levels' players do with the same tools, in the same gestures:
// the pump carried onto each water spot, the towel scrubbed over each drop, and
// the brush drawn across the dirt in rows until the drier comes out.
#pragma once

#include <vector>

#include "app/players/finger_plan.h"
#include "app/players/gestures.h"

namespace players::cleaning {

// A tool pops in for a moment after it is shown.
inline constexpr double kSettle = 0.5;

// Takes hold of a tool once it has popped in and no ad covers the screen.
void take_hold(FingerPlan& plan, Spot at);
// Takes hold of the pump and carries it onto each spot in turn, staying till it is washed.
void wash(FingerPlan& plan, engine::ObjectRef pump, const std::vector<engine::ObjectRef>& spots);
// A look at the towels first (a tap on `choice`), then the towel taken hold of at
// `towel` and scrubbed over each drop still there.
void scrub(FingerPlan& plan, Spot choice, Spot towel, const std::vector<engine::ObjectRef>& drops);
// Takes hold of the brush and draws it in rows across `dirt` until the drier
// comes out; every other pass runs half a row lower.
void brush(FingerPlan& plan, engine::ObjectRef brush, engine::ObjectRef dirt, engine::ObjectRef drier);

}  // namespace players::cleaning
