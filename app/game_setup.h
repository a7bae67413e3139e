// What every front end does to set a run's world up from its options, after its
// own log, trace and preference store: the ad networks (in step with the frames
// at a fixed step, so runs repeat exactly), the scenes, the promotion server and
// the scene to open first.
#pragma once

#include <string>

#include "app/options.h"
#include "platform/engine/world.h"

namespace app {

// The scene's build index; throws OptionsError naming the scenes there are.
int first_scene(engine::World& world, const std::string& name);

// Ads, scenes and promotion set up; the index of the scene to open first.
int set_up_game(engine::World& world, const Options& options, const std::string& data_dir);

}  // namespace app
