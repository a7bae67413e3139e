// The game's scenes in build order (their names are in game/SceneNames.h): the
// splash panel, the splash bar, the main menu, the loading scene and the two levels.
#pragma once

#include "game/SceneNames.h"
#include "platform/engine/world.h"

namespace content {

// Adds the scenes to the world's build list and tells the world who the app is.
void register_scenes(engine::World& world);

// Opens scene `index` of the build list at start-up, now. The splash makes the
// records that live for the whole run; any other scene of the game opened first
// finds them made beforehand, as they would be had the game started at the splash.
void open_first_scene(engine::World& world, int index);

}  // namespace content
