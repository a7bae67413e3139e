// The game's part of the device's screen, the one rule for the window and
// headless runs alike: the largest 16:9 rectangle inside the screen less the
// strips that the shown small banners take along its top and bottom edges,
// centred in what is left. A banner in the bars beside the game (a wide
// screen) takes no strip. The world's screen is that area; the bars around it
// get a quiet colour, and the ads (banners, full-screen ads, the consent form)
// are drawn over the whole device screen. It is fitted again every frame, so the
// game grows back when the banners hide; only while a finger is down in the game
// does the area stay as it was, so the game does not move under the finger.
#pragma once

#include <vector>

#include "platform/engine/world.h"
#include "platform/frame/ad_screen_layout.h"
#include "platform/frame/letterbox.h"

namespace frame {

// The device's screen as the front end knows it, and the game's area in it as
// last fitted. A world without one (a test that sets its screen itself) is shown
// whole, at its own screen's size.
struct DeviceScreen {
  explicit DeviceScreen(engine::World&) {}
  int width = 1280;  // device pixels
  int height = 720;
  Viewport area{0, 0, 1280, 720};
  std::vector<PlacedBanner> banners;  // as placed at the last fitting
  int fitted_width = 0;               // the screen the area was fitted to
  int fitted_height = 0;
};

// The bars' colour: a dark plum, quiet beside the game's warm colours.
inline constexpr Rgba8 kBarColour{46, 30, 48, 255};

// The game's area of a width x height screen showing `banners` where they are placed.
Viewport game_area(int width, int height, const std::vector<PlacedBanner>& banners);

// Sets the device's screen to width x height and fits the game's area to it.
void set_device_screen(engine::World& world, int width, int height);
// Places the banners shown now on the device's screen and sets the world's
// screen to the game's area (kept while a finger is down in the game on a screen of the same size).
void fit_game_area(engine::World& world);

// The device's screen and the game's area on it: the world's own screen, whole, without a device screen.
struct ScreenPlacement {
  int width = 0;
  int height = 0;
  Viewport area;
};
ScreenPlacement screen_placement(const engine::World& world);

// A device pixel as a pixel of the game's screen, and back.
engine::Vec2 device_to_game(const engine::World& world, engine::Vec2 device);
engine::Vec2 game_to_device(const engine::World& world, engine::Vec2 game);

// Whether a finger going down at this device pixel lands in the game: inside
// its area and on no banner (anywhere, when no device screen is known).
bool lands_in_game(const engine::World& world, engine::Vec2 device);

}  // namespace frame
