// The built-in players' finger plan: the one scripts play through too
// (platform/desktop/finger_plan.h), and the line a player says when it gives up.
#pragma once

#include <string>

#include "platform/desktop/finger_plan.h"

namespace players {

using desktop::FingerPlan;

// The error line of a player whose wait for `what` outlasted the plan's patience.
std::string gave_up_line(const std::string& what);

}  // namespace players
