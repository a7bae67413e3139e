/*
 * Plays the main menu by tapping objects by name and checks what comes of it: the open panel, the
 * scene, the stored preferences and the traced events. The fixture brings the game up to the menu,
 * so a test body begins with the start panel showing. The level helpers run in a fixed order from
 * there: play_level1 goes through to Level 1, then finish_level1, which waits out the opening ad
 * itself. The test without an ad builds its own Player, because its ad profile is chosen before
 * start-up.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/config.h"
#include "game/GameManager.h"
#include "game/rewardVideoCalling.h"
#include "level1/LeftMenuButtons.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

using testing_support::Player;

namespace {

struct MainMenuTest : ::testing::Test {
  MainMenuTest() { p.start_to_menu(); }
  // Play, a pouch, a design: on through the loading scene into Level 1.
  void play_level1(int pouch, int design) {
    p.tap("Play");
    p.tap("Pouch" + std::to_string(pouch));
    p.tap("Design" + std::to_string(design));
    // A failed ASSERT returns from this helper alone; the calling test goes on, so later failures
    // may only be its echo.
    ASSERT_EQ(p.world.scene_name(), "LoadingScene");
    ASSERT_TRUE(p.run_until_scene("Level1", 6.0));
  }
  // Level 1 opens behind an interstitial that covers the screen for 3 s.
  void wait_out_the_opening_ad() {
    p.run_for(3.1);
    ASSERT_FALSE(p.shown("AdsManager/AdCanvas"));
  }
  // Level 1 with every step done: Done, its show, and the interstitial that comes with Next.
  void finish_level1() {
    wait_out_the_opening_ad();
    // Jumps to step 7 by setting the field instead of playing the earlier steps; EnableButton is
    // called after it, so it sees the new number.
    engine::instance_of<LeftMenuButtons>(p.world)->CurrentButton = 7;
    engine::instance_of<LeftMenuButtons>(p.world)->EnableButton();
    p.run_for(0.5);
    p.tap("DoneButton");
    // 6.5 s for the show, then 3.1 s for the interstitial, the same margin over its 3 s as at the
    // opening.
    p.run_for(6.5 + 3.1);
    ASSERT_TRUE(p.shown("Level1"));
  }
  Player p;
};

TEST_F(MainMenuTest, OpensOnTheStartPanel) {
  EXPECT_TRUE(p.shown(scene_paths::kStartPanel));
  EXPECT_FALSE(p.shown(scene_paths::kPouchPanel));
  EXPECT_FALSE(p.shown(scene_paths::kDesignPanel));
  EXPECT_EQ(p.need("Canvas/TitleText").get<ui::Text>()->text, "Pouch Atelier");
  p.tap("Play");
  EXPECT_EQ(p.need("Canvas/PouchPanel/Heading").get<ui::Text>()->text, "Choose your pouch");
}

TEST_F(MainMenuTest, PlayLeadsThroughPouchAndDesignIntoLevel1) {
  play_level1(2, 5);
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->PouchNumber, 2);
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->LevelNumber, 5);
  p.step();  // the level loader puts the design on the card when it starts
  EXPECT_EQ(p.need("Canvas/Choice/Design").get<ui::Image>()->sprite.asset, "level1/fabric5.svg");
  EXPECT_EQ(p.count_log(engine::LogLevel::error), 0);
}

TEST_F(MainMenuTest, TheLoadingSceneTakesAbout5Seconds) {
  p.tap("Play");
  p.tap("Pouch0");
  p.tap("Design0");
  const double started = p.world.time().game_time;
  ASSERT_TRUE(p.run_until_scene("Level1", 6.0));
  // The clock is read after the tap on the design, which has itself stepped two frames (finger
  // down, finger up), so the result is allowed to be three frames off.
  EXPECT_NEAR(p.world.time().game_time - started, 5.0, 3 * Player::kDt);
}

TEST_F(MainMenuTest, OnlyTheLockedDesignsCarryBadgesEachWithItsOwnId) {
  p.tap("Play");
  p.tap("Pouch0");
  std::set<int> ids;
  std::vector<int> locked;
  for (int i = 0; i < 12; ++i) {
    // A design without a badge gives null and counts as free, which leaves 0, 1, 2, 5 and 10. The
    // object itself must be active, since need() throws otherwise; that is why the design panel is
    // opened first.
    auto* badge = p.need("Design" + std::to_string(i)).get<rewardVideoCalling>();
    if (!badge) continue;
    locked.push_back(i);
    ids.insert(badge->ID);
    EXPECT_TRUE(badge->rewardIcon->active_self()) << i;
  }
  EXPECT_EQ(locked, (std::vector<int>{3, 4, 6, 7, 8, 9, 11}));
  // The set drops duplicates, so the sizes match only if no two badges share an ID.
  EXPECT_EQ(ids.size(), locked.size());
}

TEST(MainMenuAds, ALockedDesignStaysInTheMenuWithoutAnAd) {
  Player p;
  // Has to come before start_to_menu, which the fixture's constructor would already have run;
  // hence a plain TEST here.
  p.world.service<sdk::AdSdks>().configure(sdk::profile_named("admob-nofill"), "");
  p.start_to_menu();
  p.tap("Play");
  p.tap("Pouch1");
  p.tap("Design4");
  p.step(2);
  EXPECT_EQ(p.world.scene_name(), "MainMenu");
  EXPECT_TRUE(p.logged(" Tavi *** Show Reward # 7"));
  // For Design4 the key is lock104, and 2 is the value that the unlocking tests read or store for
  // an open design.
  EXPECT_NE(p.world.preferences().get_int("lock104"), 2);
}

// The menu's first rewarded request goes to the rewarded video, which pays as it
// opens (once the app-open ad of the start has closed: one full-screen ad at a time).
TEST_F(MainMenuTest, ALockedDesignUnlocksByWatchingTheRewardedAdAndOpens) {
  while (p.world.service<sdk::AdSdks>().game_frozen()) p.step();
  p.tap("Play");
  p.tap("Pouch1");
  p.tap("Design4");
  // The tap alone must bring up the full-screen ad, which freezes the game; the reward and the
  // scene change are checked two frames later.
  EXPECT_TRUE(p.world.service<sdk::AdSdks>().game_frozen());
  p.step(2);
  EXPECT_EQ(p.world.preferences().get_int("lock104"), 2);
  EXPECT_EQ(p.world.scene_name(), "LoadingScene");
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->LevelNumber, 4);
}

TEST_F(MainMenuTest, AnUnlockedDesignOpensLikeAFreeOne) {
  // Written while the menu is already running but before the design panel opens, so the panel has
  // to honour a value stored after start-up.
  p.world.preferences().set_int("lock104", 2);
  p.tap("Play");
  p.tap("Pouch1");
  // shown() is also false for a path that finds nothing, so this line relies on the path being
  // spelled right.
  EXPECT_FALSE(p.shown("Canvas/DesignPanel/Design4/Lock"));
  p.tap("Design4");
  EXPECT_EQ(p.world.scene_name(), "LoadingScene");
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->LevelNumber, 4);
}

TEST_F(MainMenuTest, BackButtonsReturnToThePreviousPanel) {
  p.tap("Play");
  p.tap("PouchBack");
  EXPECT_TRUE(p.shown(scene_paths::kStartPanel));
  p.tap("Play");
  p.tap("Pouch3");
  p.tap("DesignBack");
  EXPECT_TRUE(p.shown(scene_paths::kPouchPanel));
}

TEST_F(MainMenuTest, TheSoundToggleStoresTheSettingAndSwapsItsPicture) {
  auto* picture = p.need("SoundButton").get<ui::Image>();
  EXPECT_EQ(picture->sprite.asset, "menu/sound_on.svg");
  p.tap("SoundButton");
  // The stored number runs opposite to its name: 1 goes with the sound-off picture and 0 with
  // sound on.
  EXPECT_EQ(p.world.preferences().get_int("Volume"), 1);
  EXPECT_EQ(picture->sprite.asset, "menu/sound_off.svg");
  p.tap("SoundButton");
  EXPECT_EQ(p.world.preferences().get_int("Volume"), 0);
  EXPECT_EQ(picture->sprite.asset, "menu/sound_on.svg");
}

TEST_F(MainMenuTest, TheLinksAskToOpenTheirAddresses) {
  p.tap("RateUs");
  p.tap("Privacy");
  p.tap("MoreGames");
  const auto urls = p.events("url");
  // Stops the test on a wrong count, as the lines below index the list; the events are expected in
  // the order of the taps.
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0].text("url"), "https://play.google.com/store/apps/details?id=com.pouchatelier.craft");
  EXPECT_EQ(urls[1].text("url"), content::config::kPrivacyPolicyLink);
  EXPECT_EQ(urls[2].text("url"), content::config::kMoreGamesLink);
}

TEST_F(MainMenuTest, TheTipCardTurnsItsPage) {
  EXPECT_TRUE(p.shown("Canvas/StartPanel/Tips/TipPage1"));
  p.tap("NextTip");
  p.step();
  EXPECT_FALSE(p.shown("Canvas/StartPanel/Tips/TipPage1"));
  EXPECT_TRUE(p.shown("Canvas/StartPanel/Tips/TipPage2"));
}

TEST_F(MainMenuTest, TheWelcomeLineTypesItself) {
  p.run_for(5.0);
  EXPECT_EQ(p.need("Welcome").get<ui::Text>()->text, "Wash, cut, glue and decorate a pouch of your own!");
}

TEST_F(MainMenuTest, ThePromotionPanelOpensAndCloses) {
  p.tap("Play");
  p.tap("Pouch0");
  p.tap("MoreFun");
  EXPECT_TRUE(p.shown(scene_paths::kPromotionPanel));
  p.tap("Close");
  EXPECT_FALSE(p.shown(scene_paths::kPromotionPanel));
}

TEST_F(MainMenuTest, EveryButtonDoesSomething) {
  for (auto* button : p.world.find_all_live<ui::Button>())
    EXPECT_FALSE(button->on_click.empty()) << button->object().path();
  // The count guards against an empty walk: with no buttons found the loops would check nothing
  // and the test would still pass.
  int buttons = 0;
  for (engine::GameObject* root : p.world.roots())
    for (auto* button : root->get_in_subtree<ui::Button>(true)) {
      ++buttons;
      EXPECT_FALSE(button->on_click.empty()) << button->object().path();
    }
  EXPECT_GT(buttons, 20);
}

TEST_F(MainMenuTest, Level1sNextOpensThePouchChoiceAndAPouchOpensLevel2) {
  play_level1(1, 0);
  finish_level1();
  p.tap("Level1");
  // With SceneSelection at 1 the menu comes back on the pouch panel instead of the start panel,
  // and a pouch then leads to Level 2 without a design being chosen.
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->SceneSelection, 1);
  ASSERT_TRUE(p.run_until_scene("MainMenu", 6.0));
  EXPECT_TRUE(p.shown(scene_paths::kPouchPanel));
  EXPECT_FALSE(p.shown(scene_paths::kStartPanel));
  // The panel says what a choice now does.
  EXPECT_EQ(p.need("Canvas/PouchPanel/Heading").get<ui::Text>()->text, "Decorate a pouch");
  p.tap("Pouch3");
  EXPECT_FALSE(p.shown(scene_paths::kDesignPanel));
  ASSERT_TRUE(p.run_until_scene("Level2", 6.0));
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->PouchNumber, 3);
  p.step();
  EXPECT_TRUE(p.shown(scene_paths::work_area(3))) << "the chosen pouch on the decorating table";
}

// Follows showAds2 through its round: 0 while the leave question is still open, 5 once the player
// answers yes, and 1 after the design choice has shown the interstitial.
TEST_F(MainMenuTest, Level1sMenuButtonAsksTheDesignChoiceForAnInterstitial) {
  play_level1(0, 1);
  wait_out_the_opening_ad();
  p.tap("Back");
  EXPECT_EQ(p.world.preferences().get_int("showAds2"), 0);  // not before the player says so
  // Gives the question time to come in before its answer is tapped.
  p.run_for(0.4);
  p.tap(scene_paths::answer(scene_paths::kLeaveQuestion, true));
  EXPECT_EQ(p.world.preferences().get_int("showAds2"), 5);
  ASSERT_TRUE(p.run_until_scene("MainMenu", 6.0));
  p.tap("Play");
  p.tap("Pouch0");
  EXPECT_TRUE(p.shown("AdsManager/AdCanvas"));
  EXPECT_EQ(p.world.preferences().get_int("showAds2"), 1);
  p.run_for(3.0);
  EXPECT_FALSE(p.shown("AdsManager/AdCanvas"));
  // Design2 carries no badge, so the tap leads straight on and shows that the closed ad no longer
  // holds up the menu.
  p.tap("Design2");
  EXPECT_EQ(p.world.scene_name(), "LoadingScene");
}

}  // namespace
