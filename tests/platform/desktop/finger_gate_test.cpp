// A finger on the bars or a banner never reaches the game, whether it comes
// from the mouse, a script or a built-in player; one that went down in the game
// stays the game's, in the game's own pixels.
#include "platform/frame/finger_gate.h"

#include <gtest/gtest.h>

#include "platform/desktop/finger_plan.h"
#include "platform/frame/game_area.h"
#include "tests/platform/sdk/sdk_world.h"

namespace {

using engine::FingerAction;
using engine::FingerEvent;
using engine::Vec2;

// 1280 x 720 with a banner at the bottom left: the game is 1102 x 620 at (89, 0).
struct FingerGateTest : ::testing::Test {
  FingerGateTest() {
    banner = w.sdks.admob().create_banner("b", sdk::BannerSize::standard, sdk::BannerAnchor::bottom_left);
    banner->load({});
    banner->show();
    w.run_for(1.1);
    frame::set_device_screen(w.world, 1280, 720);
  }
  std::vector<FingerEvent> games_events() {
    std::vector<FingerEvent> events;
    w.world.input().take_events_into(events);
    return events;
  }

  sdk_testing::SdkWorld w{sdk::profile_named("fill")};
  std::shared_ptr<sdk::BannerView> banner;
  frame::FingerGate gate;
};

TEST_F(FingerGateTest, APressInTheGameReachesItInItsOwnPixels) {
  gate.pass(w.world, {FingerAction::down, {189, 300}});
  gate.pass(w.world, {FingerAction::up, {189, 300}});
  const std::vector<FingerEvent> events = games_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].screen, (Vec2{100, 300}));
  EXPECT_EQ(events[1].action, FingerAction::up);
}

TEST_F(FingerGateTest, APressOnTheBannerOrTheBarsNeverReachesTheGame) {
  for (const Vec2 at : {Vec2{300, 680}, Vec2{40, 300}, Vec2{1240, 300}}) {
    gate.pass(w.world, {FingerAction::down, at});
    // Slid into the game and lifted there, it is still the banner's press.
    gate.pass(w.world, {FingerAction::move, {640, 300}});
    gate.pass(w.world, {FingerAction::up, {640, 300}});
    EXPECT_TRUE(games_events().empty()) << at.x << ", " << at.y;
  }
}

TEST_F(FingerGateTest, APressFromTheGameStaysTheGamesOverTheBanner) {
  gate.pass(w.world, {FingerAction::down, {300, 500}});
  gate.pass(w.world, {FingerAction::move, {300, 680}});
  gate.pass(w.world, {FingerAction::up, {300, 680}});
  EXPECT_EQ(games_events().size(), 3u) << "no finger is left down in the game";
}

TEST_F(FingerGateTest, AScriptedPressOnTheBannerIsHeldOffAsTheMousesIs) {
  desktop::FingerPlan plan;
  // Plans are in the game's pixels: (211, 680) in the game is (300, 680) on the device, the banner.
  plan.press([](engine::World&) { return Vec2{211, 680}; });
  plan.release();
  plan.press([](engine::World&) { return Vec2{211, 300}; });
  plan.release();
  plan.run(w.world);
  const std::vector<FingerEvent> events = games_events();
  ASSERT_EQ(events.size(), 2u) << "only the press in the game";
  EXPECT_EQ(events[0].screen, (Vec2{211, 300}));
}

}  // namespace
