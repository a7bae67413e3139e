// Which scenes the executable runs.
#pragma once

#include "platform/engine/world.h"

namespace app {

// The game's scenes in build order, then the gallery (--scene Gallery).
void register_scenes(engine::World& world);

}  // namespace app
