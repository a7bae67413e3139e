// Esc, the phone's back key: back a panel in the menu, a question before leaving
// a level or quitting, and patience while the splash and loading scenes run.
#include "content/back_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

struct BackKeyTest : ::testing::Test {
  void open(const char* scene) {
    p.world.load_scene_now(p.world.scenes().index_of(scene));
    p.step();
  }
  // Level 1 opens behind an interstitial that covers the screen for 3 s.
  void open_level1() {
    open(scene_names::kLevel1);
    // Runs just past the 3 s, so that what a test presses next reaches the level and not the
    // interstitial.
    p.run_for(3.1);
  }
  Player p;
};

struct PanelCase {
  std::vector<std::string> taps;  // from the start panel to the panel Esc is pressed on
  std::string on;
  std::string back_to;
};

// Takes its parameter through WithParamInterface because BackKeyTest is already a ::testing::Test;
// TestWithParam would bring in that base a second time.
class EscOnAPanel : public BackKeyTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(EscOnAPanel, GoesBackToThePanelBefore) {
  p.start_to_menu();
  // Each tap opens the next panel, so the order of the list matters.
  for (const std::string& tap : GetParam().taps) p.tap(tap);
  ASSERT_TRUE(p.shown(GetParam().on));
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_TRUE(p.shown(GetParam().back_to));
  EXPECT_FALSE(p.shown(GetParam().on));
  EXPECT_EQ(p.world.scene_name(), scene_names::kMainMenu);
  // Esc on an inner panel must neither leave the menu scene nor ask to quit.
  EXPECT_FALSE(content::quit_asked(p.world));
}

// Each case goes one panel deeper than the one before and expects Esc to undo just its last tap:
// after Play and Pouch1 it returns to the pouch panel, not to the start panel.
INSTANTIATE_TEST_SUITE_P(
    Panels, EscOnAPanel,
    ::testing::Values(PanelCase{{"Play"}, scene_paths::kPouchPanel, scene_paths::kStartPanel},
                      PanelCase{{"Play", "Pouch1"}, scene_paths::kDesignPanel, scene_paths::kPouchPanel},
                      PanelCase{{"Play", "Pouch1", "MoreFun"}, scene_paths::kPromotionPanel, scene_paths::kDesignPanel}));

TEST_F(BackKeyTest, OnTheStartPanelItAsksBeforeQuitting) {
  p.start_to_menu();
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_TRUE(p.shown(scene_paths::kQuitQuestion));
  // The question comes up over the start panel, which stays shown beneath it.
  EXPECT_TRUE(p.shown(scene_paths::kStartPanel));
  // Esc again is "no".
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_FALSE(p.shown(scene_paths::kQuitQuestion));
  EXPECT_FALSE(content::quit_asked(p.world));
  // The question was closed by the second Esc, so a third press brings it up again for the yes
  // answer.
  content::go_back(p.world);
  p.run_for(0.4);
  p.tap(scene_paths::answer(scene_paths::kQuitQuestion, true));
  EXPECT_TRUE(content::quit_asked(p.world));
}

TEST_F(BackKeyTest, InLevel1EscAsksBeforeThePouchIsThrownAway) {
  p.start_to_menu();
  open_level1();
  EXPECT_TRUE(content::go_back(p.world));
  p.run_for(0.4);
  EXPECT_TRUE(p.shown(scene_paths::kLeaveQuestion));
  // The false answer keeps the player in the level: the question closes, and half a second later
  // the scene is still Level 1.
  p.tap(scene_paths::answer(scene_paths::kLeaveQuestion, false));
  EXPECT_FALSE(p.shown(scene_paths::kLeaveQuestion));
  p.run_for(0.5);
  EXPECT_EQ(p.world.scene_name(), scene_names::kLevel1);
}

TEST_F(BackKeyTest, InLevel1TheBackButtonAsksToo) {
  p.start_to_menu();
  open_level1();
  p.tap("Canvas/Back");
  p.run_for(0.4);
  ASSERT_TRUE(p.shown(scene_paths::kLeaveQuestion));
  EXPECT_EQ(p.world.scene_name(), scene_names::kLevel1);
  p.tap(scene_paths::answer(scene_paths::kLeaveQuestion, true));
  // Yes does not open the menu directly. The loading scene comes first, and GameManager's
  // SceneName holds the menu as the scene to go to.
  EXPECT_EQ(p.world.scene_name(), scene_names::kLoadingScene);
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->SceneName, scene_names::kMainMenu);
  EXPECT_EQ(p.world.preferences().get_int("showAds2"), 5);
}

TEST_F(BackKeyTest, InLevel2EscAndBackAskBeforeThePouchIsThrownAway) {
  p.start_to_menu();
  open(scene_names::kLevel2);
  p.run_for(3.1);  // the opening interstitial
  EXPECT_TRUE(content::go_back(p.world));
  p.run_for(0.4);
  ASSERT_TRUE(p.shown(scene_paths::kLeaveQuestion));
  EXPECT_TRUE(content::go_back(p.world));  // Esc again is "keep going"
  p.run_for(0.5);
  EXPECT_FALSE(p.shown(scene_paths::kLeaveQuestion));
  EXPECT_EQ(p.world.scene_name(), scene_names::kLevel2);
  // Having been turned down once through Esc, the question must come up again for the Back button,
  // and this time yes leaves the level.
  p.tap("Canvas/Back");
  p.run_for(0.4);
  ASSERT_TRUE(p.shown(scene_paths::kLeaveQuestion));
  EXPECT_EQ(p.world.scene_name(), scene_names::kLevel2);
  p.tap(scene_paths::answer(scene_paths::kLeaveQuestion, true));
  EXPECT_EQ(p.world.scene_name(), scene_names::kLoadingScene);
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->SceneName, scene_names::kMainMenu);
  EXPECT_EQ(p.world.preferences().get_int("showAds2"), 5);
}

TEST_F(BackKeyTest, DuringTheSplashItWaits) {
  p.world.load_scene_now(0);
  // The press returns true although nothing changes: the splash takes the key, and the scene is
  // the same a step later.
  EXPECT_TRUE(content::go_back(p.world));
  p.step();
  EXPECT_EQ(p.world.scene_name(), scene_names::kSplash);
}

}  // namespace
