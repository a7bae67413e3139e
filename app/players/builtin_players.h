// The built-in players the executable knows (--autoplay NAME).
#pragma once

#include "platform/desktop/autoplay.h"

namespace players {

const desktop::AutoplayRegistry& builtin_players();

}  // namespace players
