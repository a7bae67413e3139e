// How the built-in Level 1 player uses each tool once its step is open: where it
// takes hold, where it moves it and how long it stays, all read from the scene as
// it stands (the step controller's tools and work areas, object positions, which
// drop or spot is still to do). Each function plans finger steps.
#pragma once

#include "app/finger_plan.h"

namespace app::level1_play {

void wash(engine::World& world, FingerPlan& plan);
void towel(engine::World& world, FingerPlan& plan);
void brush_and_dry(engine::World& world, FingerPlan& plan);
void glue(engine::World& world, FingerPlan& plan);
void cut(engine::World& world, FingerPlan& plan);
// Step 5 (the keychain) or 6 (the sticker): carried onto its spot, then pressed on.
void attach(engine::World& world, FingerPlan& plan, int step);

// The finger goes down and up on the object's centre, once no ad covers the screen.
void tap(FingerPlan& plan, engine::ObjectRef target);
bool ad_overlay_up(const engine::World& world);

}  // namespace app::level1_play
