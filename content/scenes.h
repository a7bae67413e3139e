// The game's scenes in build order: the splash panel, the splash bar, the main
// menu, the loading scene and the two levels.
#pragma once

#include "platform/engine/world.h"

namespace content {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kSplashBarScene = "SplashBar";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kLevel1Scene = "Level1";
inline constexpr const char* kLevel2Scene = "Level2";

// Adds the scenes to the world's build list and tells the world who the app is.
void register_scenes(engine::World& world);

}  // namespace content
