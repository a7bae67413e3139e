// The one line that tells the player what to do in the step on screen: white words
// on a soft band just under the title ribbon, in the same place and style on every
// step of both levels. A line shows while its step's panel is shown; when two
// panels are out at once, only the line of the one shown last is read, so the
// player never has two instructions to choose between.
#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

namespace content::step_instruction {

// The line `words`, shown while `panel` is active in the hierarchy (and no panel
// with a line was shown after it). `panel` must be on a canvas.
ui::Text& show_with(engine::World& world, engine::GameObject& panel, const std::string& words);

}  // namespace content::step_instruction
