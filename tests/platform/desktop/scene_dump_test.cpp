/*
 * Checks the dump of the scene as records, as JSON lines and as one JSON array. Objects come in
 * hierarchy order, parents before children, with their own and inherited active state, and the ad
 * views on show follow them. The later tests shrink or turn the device screen to prove that
 * rectangles are in device pixels rather than canvas units.
 */
#include "platform/desktop/scene_dump.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/frame/game_area.h"
#include "platform/sdk/ad_sdks.h"
#include "tests/platform/desktop/desktop_fixture.h"

namespace {

class SceneDumpTest : public desktop_testing::DrawFixture {};

TEST_F(SceneDumpTest, RecordsFollowTheHierarchyWithFlagsComponentsAndRects) {
  engine::GameObject& menu = element("Menu", {0, 0}, {400, 200});
  // Reparented after creation, so its position counts from the menu's centre and its path gains
  // "Menu".
  solid("Wash", {-100, 0}, {100, 50}, {1, 1, 1, 1}).object().set_parent(&menu);
  // Only the menu is switched off: the child keeps its own flag, which is why the two flags are
  // checked apart.
  menu.set_active(false);
  h.world.create_object("Manager");
  h.step();
  const auto records = desktop::scene_records(h.world);
  std::vector<std::string> paths;
  for (const auto& r : records) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Menu", "Canvas/Menu/Wash", "Manager"}));
  EXPECT_FALSE(records[1].active);
  EXPECT_FALSE(records[1].active_self);
  EXPECT_FALSE(records[2].active) << "inactive through its parent";
  EXPECT_TRUE(records[2].active_self);
  EXPECT_EQ(records[2].components, (std::vector<std::string>{"ui::RectTransform", "ui::Image"}));
  ASSERT_TRUE(records[2].screen_rect);
  // The menu is centred on x = 960; the child's centre is 100 left of it and its half width 50, so
  // its left edge is at 960 - 150 = 810.
  EXPECT_NEAR(records[2].screen_rect->min.x, 960 - 150, 0.5);
  // A plain object without a RectTransform has no rectangle, but is still listed.
  EXPECT_FALSE(records[3].screen_rect);
}

TEST_F(SceneDumpTest, JsonLinesParseOneObjectEach) {
  solid("Box", {0, 0}, {100, 100}, {1, 1, 1, 1});
  h.step();
  std::istringstream lines(desktop::scene_json_lines(h.world));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_TRUE(j.contains("path"));
    EXPECT_TRUE(j.contains("active"));
    EXPECT_TRUE(j.contains("components"));
    ++count;
  }
  // The fixture's canvas and the box; the canvas comes first, so the box is index 1 of the array.
  EXPECT_EQ(count, 2);
  const auto box = nlohmann::json::parse(desktop::scene_json_array(h.world))[1];
  EXPECT_EQ(box["path"], "Canvas/Box");
  EXPECT_NEAR(box["rect"]["height"].get<double>(), 100, 0.5);
}

// Rectangles are the device's pixels, the screenshot's, and the ad views shown are listed beside the objects.
class DumpBesideAds : public desktop_testing::DrawFixture {
 protected:
  // The profile is set before a test asks for an ad; a test may configure again with its own
  // timings.
  DumpBesideAds() : sdks(h.world.service<sdk::AdSdks>()) { sdks.configure(sdk::profile_named("fill"), ""); }
  sdk::AdSdks& sdks;
};

TEST_F(DumpBesideAds, ObjectsAreInDevicePixelsBesideTheBannersOverThem) {
  solid("Box", {0, 0}, {1920, 1080}, {1, 1, 1, 1});
  auto banner = sdks.admob().create_banner("unit/b", sdk::BannerSize::standard, sdk::BannerAnchor::bottom_left);
  banner->load({});
  banner->show();
  // Lets the banner finish loading, since one without an ad takes no strip and would leave the
  // area at full size.
  h.run_for(1.1);
  frame::set_device_screen(h.world, 1280, 720);
  h.step();
  const auto all = nlohmann::json::parse(desktop::scene_json_array(h.world));
  const auto box = all[1];
  // The 100 px banner leaves 620 px of height, so the area is 1102 wide and starts at (1280 -
  // 1102) / 2 = 89. The box fills the canvas and therefore spans that area exactly.
  EXPECT_NEAR(box["rect"]["x"].get<double>(), 89, 0.5) << "the game's area starts 89 px in";
  EXPECT_NEAR(box["rect"]["width"].get<double>(), 1102, 0.5);
  const auto ad = all.back();
  EXPECT_EQ(ad["ad_view"], "banner");
  EXPECT_EQ(ad["unit"], "unit/b");
  EXPECT_EQ(ad["size"], "standard");
  EXPECT_EQ(ad["anchor"], "bottom_left");
  // The shorter side, 720, makes 2 px per density-independent pixel: the banner is 100 px high and
  // starts at 720 - 100 = 620.
  EXPECT_EQ(ad["rect"], (nlohmann::json{{"x", 0}, {"y", 620}, {"width", 640}, {"height", 100}}));
  std::istringstream lines(desktop::scene_json_lines(h.world));
  std::string line, last;
  while (std::getline(lines, line)) last = line;
  EXPECT_EQ(nlohmann::json::parse(last), ad) << "--dump-scene lists it too";
}

TEST_F(DumpBesideAds, AFullScreenAdCoversTheWholeDevice) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.admob[sdk::AdFormat::interstitial].load_seconds = 0.1;
  // Loading takes 0.1 s and showing 5 s, so after the 0.3 s run below the ad is still up.
  profile.admob[sdk::AdFormat::interstitial].show_seconds = 5;
  sdks.configure(profile, "");
  sdks.admob().load_interstitial("unit/i", {}, [this](const sdk::LoadResult<sdk::InterstitialAd>& r) {
    // The result is captured by copy, which keeps the ad alive until the next frame shows it.
    sdks.admob().run_in_next_frame([r] { r.ad->show(); });
  });
  h.run_for(0.3);
  ASSERT_TRUE(sdks.game_frozen());
  // The screen changes while the ad is up and no step follows, so the dump must take the device
  // size as it is now.
  frame::set_device_screen(h.world, 720, 1280);
  const auto ad = nlohmann::json::parse(desktop::scene_json_array(h.world)).back();
  EXPECT_EQ(ad["ad_view"], "full_screen_ad");
  EXPECT_EQ(ad["format"], "interstitial");
  EXPECT_EQ(ad["unit"], "unit/i");
  EXPECT_EQ(ad["rect"], (nlohmann::json{{"x", 0}, {"y", 0}, {"width", 720}, {"height", 1280}}));
}

}  // namespace
