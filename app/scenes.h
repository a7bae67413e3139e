// Which scenes the executable runs, and where their content lives.
#pragma once

#include <string>

#include "platform/engine/world.h"

namespace app {

// The game's scenes in build order, then the gallery (--scene Gallery).
void register_scenes(engine::World& world);
// The content folder of the source tree (art, sounds).
std::string content_folder();

}  // namespace app
