// The loading scene shows the medium rectangle and both small banners at once;
// on the phones' screens, landscape and portrait, its title and bar stay clear
// of the medium rectangle, which the loading scene's driver (game/Loading.cpp)
// shows in the middle of the screen.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "platform/engine/object.h"
#include "platform/frame/ad_screen_layout.h"
#include "platform/frame/game_area.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using frame::ScreenRect;
using sdk::BannerAnchor;
using sdk::BannerSize;

struct ShapeCase {
  const char* name;
  int width, height;
};

class LoadingBesideMediumBanner : public ::testing::TestWithParam<ShapeCase> {};

ScreenRect on_device(const engine::World& world, const engine::GameObject& object) {
  const ui::Rect r = object.get<ui::RectTransform>()->screen_rect();
  const engine::Vec2 min = frame::game_to_device(world, r.min);
  const engine::Vec2 size = r.size();
  return {min.x, min.y, size.x, size.y};
}

TEST_P(LoadingBesideMediumBanner, TitleAndBarAreClearOfTheMediumRectangle) {
  const ShapeCase& c = GetParam();
  // As the loading scene shows them: the small banners at the bottom corners, the medium rectangle in the middle.
  const std::vector<frame::PlacedBanner> placed = frame::place_banners(
      c.width, c.height,
      {{"first", BannerSize::standard, BannerAnchor::bottom_left, true},
       {"second", BannerSize::standard, BannerAnchor::bottom_right, true},
       {"medium", BannerSize::medium_rectangle, BannerAnchor::center, true}});
  const frame::Viewport area = frame::game_area(c.width, c.height, placed);
  testing_support::Harness h;
  content::register_scenes(h.world);
  h.world.load_scene_now(h.world.scenes().index_of("LoadingScene"));
  auto& device = h.world.service<frame::DeviceScreen>();
  device.width = c.width;
  device.height = c.height;
  device.area = area;
  h.world.screen().width = area.width;
  h.world.screen().height = area.height;
  h.step(2);
  const ScreenRect medium = placed.back().rect;
  for (const char* path : {"Canvas/Heading", "Canvas/Progress"}) {
    const engine::GameObject* object = h.world.find(path);
    ASSERT_NE(object, nullptr) << path;
    const ScreenRect r = on_device(h.world, *object);
    EXPECT_FALSE(r.overlaps(medium)) << path << " at " << r.x << ", " << r.y << " (" << r.width << " x " << r.height
                                     << ") under the medium rectangle at " << medium.x << ", " << medium.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, LoadingBesideMediumBanner,
                         ::testing::Values(ShapeCase{"Landscape720p", 1280, 720}, ShapeCase{"Landscape1080p", 1920, 1080},
                                           ShapeCase{"LandscapeTall", 2340, 1080}, ShapeCase{"UltraWide", 2560, 720},
                                           ShapeCase{"Portrait", 720, 1280}, ShapeCase{"PortraitTall", 1080, 2340},
                                           ShapeCase{"PortraitTablet", 768, 1024}),
                         testing_support::CaseName{});

}  // namespace
