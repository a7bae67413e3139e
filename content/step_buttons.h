// What both levels' left menus share: the menu sliding in from the left edge and
// its panel; the step buttons, with a press that sinks the button, a head shake
// with a soft click for a step that is not due yet, a pulsing hint with a golden
// ring behind it while its step is due, and the tick of a finished step; and the
// Done button at the menu's foot.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"

namespace content::step_buttons {

// "LeftMenu" in `menu_layer`: it slides in ("Open") and out past the left edge ("Close").
engine::GameObject& left_menu(engine::World& world, engine::GameObject& menu_layer);
// The menu's panel, and on it the column "Buttons" that the buttons stand in.
engine::GameObject& button_column(engine::World& world, engine::GameObject& menu);

struct StepButton {
  engine::GameObject& button;
  engine::GameObject& hint;  // where the step's icon goes
};
// A step button `name` at `at` in the column, of `scale` times its 170-unit picture,
// whose click runs `click` (named `click_name`): child 0 the marker of the step in
// progress, hidden; child 1 the hint, pulsing and ringed while the step is due.
// It answers every press: the due one sinks, the others shake.
StepButton step_button(engine::World& world, engine::GameObject& column, const std::string& name, engine::Vec2 at,
                       float scale, const std::string& click_name, std::function<void()> click);
// The tick at `at` on the button, hidden; it pops in when shown, once the step is done.
engine::GameObject& tick(engine::World& world, engine::GameObject& button, engine::Vec2 at);
// "DoneButton" at `at` in the menu's column, faded and switched off until the last
// step is done; then it plays "Done", swelling three times, and waits.
ui::Button& done_button(engine::World& world, engine::GameObject& column, engine::Vec2 at);

}  // namespace content::step_buttons
