// One builder per scene, each in its own file, and the persistent records that
// the first scene makes.
#pragma once

#include "platform/engine/world.h"

namespace content {

void build_splash(engine::World& world);
void build_splash_bar(engine::World& world);
void build_main_menu(engine::World& world);
void build_loading_scene(engine::World& world);
void build_level1(engine::World& world);
void build_level2(engine::World& world);

// The objects that live for the whole run: the game state record, the sound
// manager, the interstitial overlay and the ad provider.
void build_persistent_records(engine::World& world);

}  // namespace content
