// How the built-in Level 2 player uses each tool once it is open, in gestures over
// the scene's named objects: the pump, towel, brush and drier of the preparation,
// then the paint brush, glitter brush, patterns, placed stickers and diamonds and
// the spray, read from the scene as it stands (which spot or drop is shown, which
// items show no lock, where the pouch lies on screen, how full a bar is).
#pragma once

#include <string>

#include "app/players/finger_plan.h"
#include "app/players/gestures.h"

namespace players::level2_play {

// Plans the play of the preparation step whose menu button is `button`
// ("WashButton", "TowelButton", "BrushButton") once its click has opened it.
void prepare(engine::World& world, FingerPlan& plan, const std::string& button, int pouch);
// Plans the use of the decorating tool whose menu button is `button`, once its
// click has opened the tool's page: its `n`th unlocked item (counting round), and
// the strokes or the placement that item asks for.
void decorate(FingerPlan& plan, const std::string& button, int n, int pouch);

}  // namespace players::level2_play
