// What the step buttons of both levels' left menus share: a press that sinks the
// button, a head shake with a soft click for a step that is not due yet, and a
// golden ring behind the hint while its step is due; and the Done button at the
// menu's foot.
#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"

namespace content::step_buttons {

// The button answers every press: the due one sinks, the others shake.
void answer_when_not_due(engine::World& world, engine::GameObject& button);
// A ring of `scale` times the step button's size behind `hint`, shown while the
// hint's animator runs; it is the hint's child "Glow".
void glow_while_due(engine::GameObject& hint, float scale);
// "DoneButton" at `at` in the menu's column, faded and switched off until the last
// step is done; then it plays "Done", swelling three times, and waits.
ui::Button& done_button(engine::World& world, engine::GameObject& column, engine::Vec2 at);

}  // namespace content::step_buttons
