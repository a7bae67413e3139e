// The built-in players the executable knows (--autoplay NAME).
#pragma once

#include "platform/desktop/autoplay.h"

namespace app {

const desktop::AutoplayRegistry& builtin_players();

}  // namespace app
