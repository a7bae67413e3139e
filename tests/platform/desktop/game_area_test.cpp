// The game's area of the device screen: 16:9, never cropped, clear of the small
// banners' strips, in the window and headless alike, and back to its full size
// once the banners hide; the banners sized from the screen's shorter side and
// never over one another.
#include "platform/frame/game_area.h"

#include <gtest/gtest.h>

#include "platform/frame/ad_screen_layout.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"

namespace {

using frame::PlacedBanner;
using frame::ScreenRect;
using frame::Viewport;
using sdk::BannerAnchor;
using sdk::BannerSize;

const sdk::BannerState kLeft{"left", BannerSize::standard, BannerAnchor::bottom_left, true};
const sdk::BannerState kRight{"right", BannerSize::standard, BannerAnchor::bottom_right, true};
const sdk::BannerState kTop{"top", BannerSize::standard, BannerAnchor::top, true};
const sdk::BannerState kBottom{"bottom", BannerSize::standard, BannerAnchor::bottom, true};
const sdk::BannerState kMedium{"medium", BannerSize::medium_rectangle, BannerAnchor::bottom_left, true};

struct AreaCase {
  const char* name;
  int width, height;
  std::vector<sdk::BannerState> banners;
  Viewport expected;
};

struct GameAreaOf : ::testing::TestWithParam<AreaCase> {};

TEST_P(GameAreaOf, IsTheLargestSixteenByNineClearOfTheBannerStrips) {
  const AreaCase& c = GetParam();
  const Viewport area = frame::game_area(c.width, c.height, frame::place_banners(c.width, c.height, c.banners));
  EXPECT_EQ(area, c.expected);
  EXPECT_GE(area.x, 0);
  EXPECT_GE(area.y, 0);
  EXPECT_LE(area.x + area.width, c.width) << "never cropped";
  EXPECT_LE(area.y + area.height, c.height);
}

// A density-independent pixel is the shorter side / 360: 2 px at 1280x720, 720x1280 and 2560x720.
INSTANTIATE_TEST_SUITE_P(
    Screens, GameAreaOf,
    ::testing::Values(
        AreaCase{"LandscapeNoBanner", 1280, 720, {}, {0, 0, 1280, 720}},
        // Two 640 x 100 banners side by side take a 100 px strip; 1102 x 620 is centred above it.
        AreaCase{"LandscapeTwoBottomBanners", 1280, 720, {kLeft, kRight}, {89, 0, 1102, 620}},
        AreaCase{"PortraitNoBanner", 720, 1280, {}, {0, 437, 720, 405}},
        // Stacked, they take 200 px: the area is centred in the 1080 px above them.
        AreaCase{"PortraitTwoBottomBanners", 720, 1280, {kLeft, kRight}, {0, 337, 720, 405}},
        // Little room below the game: the stacked 83 px banners (166 px) push it up.
        AreaCase{"ShortScreenTwoBottomBanners", 720, 600, {kLeft, kRight}, {0, 14, 720, 405}},
        // Stacked 139 px banners take 278 px of a 1000 px square.
        AreaCase{"SquareTwoBottomBanners", 1000, 1000, {kLeft, kRight}, {0, 80, 1000, 562}},
        // The banners sit in the bars beside the game, which keeps the whole height.
        AreaCase{"UltraWideTwoBottomBanners", 2560, 720, {kLeft, kRight}, {640, 0, 1280, 720}},
        AreaCase{"UltraWideBottomBannerUnderTheGame", 2560, 720, {kBottom}, {729, 0, 1102, 620}},
        AreaCase{"TopBanner", 1280, 720, {kTop}, {89, 100, 1102, 620}},
        // The medium rectangle is shown over the game: it takes no strip.
        AreaCase{"MediumRectangleTakesNoStrip", 1280, 720, {kLeft, kRight, kMedium}, {89, 0, 1102, 620}},
        AreaCase{"BannerWithoutAnAdTakesNoStrip", 1280, 720, {{"empty", BannerSize::standard, BannerAnchor::bottom, false}},
                 {0, 0, 1280, 720}}),
    testing_support::CaseName{});

struct PlacementCase {
  const char* name;
  int width, height;
  std::vector<sdk::BannerState> banners;
  std::vector<ScreenRect> expected;
};

struct BannerPlacement : ::testing::TestWithParam<PlacementCase> {};

TEST_P(BannerPlacement, NoBannerCoversAnother) {
  const PlacementCase& c = GetParam();
  const std::vector<PlacedBanner> placed = frame::place_banners(c.width, c.height, c.banners);
  std::vector<ScreenRect> rects;
  for (const PlacedBanner& p : placed) rects.push_back(p.rect);
  EXPECT_EQ(rects, c.expected);
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].overlaps(rects[j])) << i << " and " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BannerPlacement,
    ::testing::Values(
        PlacementCase{"LandscapeSideBySide", 1280, 720, {kLeft, kRight}, {{0, 620, 640, 100}, {640, 620, 640, 100}}},
        // 640 + 640 do not fit in 720: the second goes above the first, at its own side.
        PlacementCase{"PortraitStacked", 720, 1280, {kLeft, kRight}, {{0, 1180, 640, 100}, {80, 1080, 640, 100}}},
        // A portrait phone's banner is 50 dp high at its width's density, not its height's.
        PlacementCase{"PortraitBannerIsFiftyDpOfTheWidth", 1080, 1920, {kLeft}, {{0, 1770, 960, 150}}},
        // Two banners at one anchor sit side by side where they fit, else one below the other.
        PlacementCase{"TwoAtOneAnchorSideBySide", 2560, 720, {kBottom, kBottom}, {{960, 620, 640, 100}, {1600, 620, 640, 100}}},
        PlacementCase{"TwoAtOneAnchorStacked", 1920, 1080, {kTop, kTop}, {{480, 0, 960, 150}, {480, 150, 960, 150}}},
        // The medium rectangle gives way to the small banners, whichever came first.
        PlacementCase{"MediumRectangleAboveTheBanners", 1280, 720, {kMedium, kLeft, kRight},
                      {{0, 620, 640, 100}, {640, 620, 640, 100}, {0, 120, 600, 500}}},
        PlacementCase{"BannersWithoutAnAdAreNotPlaced", 1280, 720,
                      {{"empty", BannerSize::standard, BannerAnchor::bottom_left, false}, kRight},
                      {{640, 620, 640, 100}}}),
    testing_support::CaseName{});

// The world's screen follows the banners shown now, and grows back when they hide.
struct FittedWorld : ::testing::Test {
  sdk_testing::SdkWorld w{sdk::profile_named("fill")};

  std::shared_ptr<sdk::BannerView> shown_banner(BannerAnchor anchor) {
    auto banner = w.sdks.admob().create_banner("b", BannerSize::standard, anchor);
    banner->load({});
    banner->show();
    w.run_for(1.1);
    return banner;
  }
};

TEST_F(FittedWorld, TheWorldsScreenIsTheAreaLeftByTheBannersShownNow) {
  frame::set_device_screen(w.world, 720, 1280);
  EXPECT_EQ(w.world.screen().width, 720);
  EXPECT_EQ(w.world.screen().height, 405) << "a portrait screen shows the whole 16:9 game";
  frame::set_device_screen(w.world, 1280, 720);
  auto banner = shown_banner(BannerAnchor::bottom_left);
  frame::fit_game_area(w.world);
  EXPECT_EQ(w.world.screen().height, 620);
  EXPECT_EQ(frame::game_to_device(w.world, {0, 0}), (engine::Vec2{89, 0}));
  EXPECT_EQ(frame::device_to_game(w.world, {89, 10}), (engine::Vec2{0, 10}));
  banner->hide();
  frame::fit_game_area(w.world);
  EXPECT_EQ(w.world.screen().width, 1280) << "the game grows back when the banner hides";
  EXPECT_EQ(w.world.screen().height, 720);
}

TEST_F(FittedWorld, TheAreaHoldsStillUnderAFingerThatIsDown) {
  frame::set_device_screen(w.world, 1280, 720);
  w.world.input().set_finger(true, {640, 360});
  auto banner = shown_banner(BannerAnchor::bottom_left);
  frame::fit_game_area(w.world);
  EXPECT_EQ(w.world.screen().height, 720) << "the game does not move under the finger";
  w.world.input().set_finger(false, {640, 360});
  frame::fit_game_area(w.world);
  EXPECT_EQ(w.world.screen().height, 620);
}

struct LandingCase {
  const char* name;
  engine::Vec2 device;
  bool lands;
};

struct FingerLanding : FittedWorld, ::testing::WithParamInterface<LandingCase> {};

TEST_P(FingerLanding, OnlyInsideTheAreaAndOffTheBanners) {
  frame::set_device_screen(w.world, 1280, 720);
  auto banner = shown_banner(BannerAnchor::bottom_left);
  frame::fit_game_area(w.world);
  EXPECT_EQ(frame::lands_in_game(w.world, GetParam().device), GetParam().lands);
}

// The area is 1102 x 620 at (89, 0); the banner 640 x 100 at the bottom left.
INSTANTIATE_TEST_SUITE_P(Points, FingerLanding,
                         ::testing::Values(LandingCase{"InTheGame", {640, 300}, true},
                                           LandingCase{"InTheLeftBar", {40, 300}, false},
                                           LandingCase{"InTheRightBar", {1240, 300}, false},
                                           LandingCase{"OnTheBanner", {300, 680}, false},
                                           LandingCase{"BesideTheBanner", {900, 680}, false}),
                         testing_support::CaseName{});

TEST(GameAreaWithoutADevice, IsTheWorldsOwnScreenWhole) {
  testing_support::Harness h;
  h.world.screen().width = 300;
  h.world.screen().height = 200;
  const frame::ScreenPlacement p = frame::screen_placement(h.world);
  EXPECT_EQ(p.width, 300);
  EXPECT_EQ(p.area, (Viewport{0, 0, 300, 200}));
  EXPECT_TRUE(frame::lands_in_game(h.world, {-50, 500})) << "a test's world takes every finger";
}

}  // namespace
