#include "platform/frame/game_area.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/ad_sdks.h"

namespace frame {

namespace {
// Whether the banner runs above or below the columns of the screen's own 16:9
// area: one in the bars beside it (a wide screen) leaves the game its height.
bool over_columns(const Viewport& whole, const ScreenRect& r) {
  return r.x < static_cast<float>(whole.x + whole.width) && static_cast<float>(whole.x) < r.x + r.width;
}
}  // namespace

Viewport game_area(int width, int height, const std::vector<PlacedBanner>& banners) {
  const Viewport whole = letterbox(width, height);
  float top = 0;
  float bottom = 0;
  const auto h = static_cast<float>(height);
  for (const PlacedBanner& p : banners) {
    if (!takes_strip(p.banner) || !over_columns(whole, p.rect)) continue;
    // A banner in the screen's upper half takes a strip from the top, one in its lower half from the bottom.
    if (p.rect.centre().y < h / 2)
      top = std::max(top, p.rect.y + p.rect.height);
    else
      bottom = std::max(bottom, h - p.rect.y);
  }
  const int top_px = static_cast<int>(std::ceil(top));
  const int bottom_px = static_cast<int>(std::ceil(bottom));
  Viewport area = letterbox(width, std::max(1, height - top_px - bottom_px));
  area.y += top_px;
  return area;
}

void set_device_screen(engine::World& world, int width, int height) {
  auto& device = world.service<DeviceScreen>();
  device.width = std::max(1, width);
  device.height = std::max(1, height);
  fit_game_area(world);
}

void fit_game_area(engine::World& world) {
  auto& device = world.service<DeviceScreen>();
  const auto* sdks = world.find_service<sdk::AdSdks>();
  device.banners = sdks ? place_banners(device.width, device.height, sdks->visible_banners())
                        : std::vector<PlacedBanner>{};
  const Viewport wanted = game_area(device.width, device.height, device.banners);
  // The game does not move under a finger that is down in it: a banner that
  // comes or goes meanwhile changes the area once the finger lifts.
  const bool same_screen = device.fitted_width == device.width && device.fitted_height == device.height;
  if (same_screen && world.input().finger_down()) return;
  device.fitted_width = device.width;
  device.fitted_height = device.height;
  device.area = wanted;
  world.screen().width = device.area.width;
  world.screen().height = device.area.height;
}

ScreenPlacement screen_placement(const engine::World& world) {
  if (const auto* device = world.find_service<DeviceScreen>()) return {device->width, device->height, device->area};
  const engine::Screen& screen = world.screen();
  return {screen.width, screen.height, {0, 0, screen.width, screen.height}};
}

engine::Vec2 device_to_game(const engine::World& world, engine::Vec2 device) {
  return window_to_screen(screen_placement(world).area, device);
}

engine::Vec2 game_to_device(const engine::World& world, engine::Vec2 game) {
  const Viewport area = screen_placement(world).area;
  return {game.x + static_cast<float>(area.x), game.y + static_cast<float>(area.y)};
}

bool lands_in_game(const engine::World& world, engine::Vec2 device) {
  // Without a device screen nothing lies around the game: a test's world takes every finger.
  const auto* known = world.find_service<DeviceScreen>();
  if (!known) return true;
  const Viewport& a = known->area;
  const ScreenRect area{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.width),
                        static_cast<float>(a.height)};
  return area.contains(device) && std::none_of(known->banners.begin(), known->banners.end(),
                                               [&](const PlacedBanner& p) { return p.rect.contains(device); });
}

}  // namespace frame
