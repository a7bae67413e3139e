// How the built-in Level 1 player uses each tool once its step is open, in
// gestures over the scene's named objects: where it takes hold, where it moves
// the tool and how long it stays, read from the scene as it stands (which spot or
// drop is shown, where things lie on screen, how full a bar is).
#pragma once

#include <string>

#include "app/players/finger_plan.h"
#include "app/players/gestures.h"

namespace players::level1_play {

// What the player chose in the menus: the design D and the pouch shape P.
struct Choice {
  int design = 0;
  int pouch = 0;
};

// Plans the play of the step whose left-menu button is `button` ("Wash" to
// "Sticker"), once its click has opened it; false for a name that is no tool step.
bool play_step(engine::World& world, FingerPlan& plan, const std::string& button, const Choice& choice);

}  // namespace players::level1_play
