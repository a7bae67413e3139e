// The names of the game's scenes: the build list registers its scenes under them,
// and every scene change asks for one of them.
#pragma once

namespace scene_names {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kSplashBar = "SplashBar";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kLevel1 = "Level1";
inline constexpr const char* kLevel2 = "Level2";

}  // namespace scene_names
