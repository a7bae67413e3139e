// The game's window keeps the desktop's screen saver off while it is open,
// whatever the environment's SDL setting asked for.
#include "platform/desktop/sdl/game_window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "tests/support/harness.h"

namespace {

TEST(GameWindow, KeepsTheScreenSaverOffEvenWhenTheEnvironmentAllowsIt) {
  // The dummy video driver opens windows without a display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
  testing_support::Harness h;
  desktop::ArtLibrary art("", h.world.log());
  desktop::FontLibrary fonts(h.world.log());
  auto window = desktop::GameWindow::open(320, 180, false, "atelier", art, fonts, h.world.log());
  unsetenv("SDL_VIDEO_ALLOW_SCREENSAVER");
  unsetenv("SDL_VIDEODRIVER");
  if (!window) GTEST_SKIP() << "no window can be opened here: " << SDL_GetError();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
