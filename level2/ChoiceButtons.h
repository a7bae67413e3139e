// The choice buttons of Level 2's menus and its step buttons: each has a selection
// marker (child 0) and a pulsing highlight with an animator (child 1). One button
// shows both at a time.
#pragma once

#include <vector>

#include "platform/engine/handles.h"

namespace choice_buttons {

// Starts or stops the button's highlight, leaving its marker as it is.
void highlight(engine::GameObject& button, bool on);
// Shows the button's marker and starts its highlight.
void select(engine::GameObject& button);
// Hides the button's marker and stops its highlight.
void unselect(engine::GameObject& button);
// Hides every marker and stops every highlight; with `reset_scale` the highlights
// also go back to their plain size, wherever the pulse left them.
void clear(const std::vector<engine::ObjectRef>& buttons, bool reset_scale);

}  // namespace choice_buttons
