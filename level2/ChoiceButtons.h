// The choice buttons of Level 2's menus: each has a selection marker (child 0) and
// a pulsing highlight with an animator (child 1). One button shows both at a time.
#pragma once

#include <vector>

#include "platform/engine/handles.h"

namespace choice_buttons {

// Shows the button's marker and starts its highlight.
void select(engine::GameObject& button);
// Hides every marker and stops every highlight; with `reset_scale` the highlights
// also go back to their plain size, wherever the pulse left them.
void clear(const std::vector<engine::ObjectRef>& buttons, bool reset_scale);

}  // namespace choice_buttons
