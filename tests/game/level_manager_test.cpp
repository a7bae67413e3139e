/*
 * Checks the menu that opens free choices at once and asks for a rewarded ad before locked ones. A
 * locked Level() call stores its slot in BtnID and waits; the reward then writes the lock key,
 * hides the badge and applies the stored slot to the GameManager record. Applying a level also
 * opens LoadingScene, for which the fixture supplies the records and a GotoScene. Pouches use the
 * same badges and slots, but choosing one opens Level2 only when SceneSelection is 1.
 */
#include <gtest/gtest.h>

#include "game/GotoScene.h"
#include "game/LevelManager.h"
#include "game/rewardVideoCalling.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/ads/recording_provider.h"
#include "tests/game/game_world.h"

using testing_support::GameWorld;
using testing_support::RecordingProvider;

namespace {

// A menu of six buttons; buttons 2, 3 and 4 carry lock badges with IDs 102..104.
struct LevelManagerTest : ::testing::Test {
  LevelManagerTest() {
    h.world.scenes().add("MainMenu", [](engine::World&) {});
    h.world.scenes().add("LoadingScene", [](engine::World&) {});
    h.world.load_scene_now(0);
    h.add_records();
    h.object("Menu").add<GotoScene>();
    h.world.build([this] {
      menu = &h.object("LevelMenu").add<LevelManager>();
      for (int i = 0; i < 6; ++i) {
        auto& button = h.object("Level" + std::to_string(i) + "Button");
        // The ID becomes part of the preference key: button 3 gets ID 103 and so the key lock103.
        if (i >= 2 && i <= 4) add_badge(button, 100 + i);
        menu->Buttons.push_back(button.ref());
      }
    });
  }
  static void add_badge(engine::GameObject& button, int id) {
    auto& icon = button.world().create_object("Lock", &button);
    auto& badge = button.add<rewardVideoCalling>();
    badge.rewardIcon = icon.ref();
    badge.ID = id;
  }
  RecordingProvider& add_provider() { return h.object("Provider").add<RecordingProvider>(); }
  // Valid for buttons 2 to 4 only, since the lock icon is their first child and the other buttons
  // have no child.
  bool badge_shown(int i) const { return menu->Buttons[static_cast<std::size_t>(i)]->child(0).active_self(); }
  GameManager& record() { return *engine::instance_of<GameManager>(h.world); }
  void finish_frame() { h.step(); }

  GameWorld h;
  LevelManager* menu = nullptr;
};

TEST_F(LevelManagerTest, AFreshInstallShowsEveryBadge) {
  for (int i = 2; i <= 4; ++i) EXPECT_TRUE(badge_shown(i)) << i;
}

TEST_F(LevelManagerTest, AFreeLevelIsAppliedAtOnceThroughTheLoadingScene) {
  menu->Level(1);
  EXPECT_EQ(record().LevelNumber, 1);
  EXPECT_EQ(record().SceneName, "Level1");
  EXPECT_EQ(h.cues(), std::vector<std::int64_t>{0});
  finish_frame();
  EXPECT_EQ(h.world.scene_name(), "LoadingScene");
}

TEST_F(LevelManagerTest, ALockedLevelAsksForARewardedAdAndStaysLocked) {
  auto& provider = add_provider();
  menu->Level(3);
  EXPECT_EQ(menu->BtnID, 3);
  EXPECT_EQ(provider.calls, std::vector<std::string>{"ShowRewardedVideo"});
  EXPECT_TRUE(h.logged(" Tavi *** Show Reward # 7"));
  EXPECT_EQ(record().LevelNumber, 0);
  // Until the reward is paid the record must stay untouched, or the locked level could open
  // without the ad.
  EXPECT_EQ(record().SceneName, "");
  EXPECT_TRUE(badge_shown(3));
  finish_frame();
  EXPECT_EQ(h.world.scene_name(), "MainMenu");
}

TEST_F(LevelManagerTest, TheRewardUnlocksTheLevelForGoodAndOpensIt) {
  auto& provider = add_provider();
  menu->Level(3);
  // The provider keeps the reward callback until the test runs it, so asking and paying can be
  // checked apart.
  provider.pay_last_reward();
  EXPECT_EQ(h.world.preferences().get_int("lock103"), 2);
  EXPECT_FALSE(badge_shown(3));
  EXPECT_EQ(record().LevelNumber, 3);
  EXPECT_EQ(record().val, 1);
  // Slot 3 opens the same scene as slot 1; LevelNumber is what tells the levels apart.
  EXPECT_EQ(record().SceneName, "Level1");
  finish_frame();
  EXPECT_EQ(h.world.scene_name(), "LoadingScene");
}

TEST_F(LevelManagerTest, AnUnlockedLevelIsFreeFromThenOn) {
  // This is the value a paid reward writes, so the level counts as already unlocked and no ad is
  // asked for.
  h.world.preferences().set_int("lock104", 2);
  auto& provider = add_provider();
  menu->Level(4);
  EXPECT_TRUE(provider.calls.empty());
  EXPECT_EQ(record().LevelNumber, 4);
}

TEST_F(LevelManagerTest, ChoosingTwoLockedLevelsBeforeTheRewardUnlocksOnlyTheLast) {
  auto& provider = add_provider();
  menu->Level(2);
  menu->Level(4);
  EXPECT_EQ(provider.calls, (std::vector<std::string>{"ShowRewardedVideo", "ShowRewardedInterstitialAd"}));
  // This is the callback of the first request, for slot 2, yet it unlocks slot 4: the slot is read
  // from BtnID when the reward is paid, and the second choice has overwritten it.
  provider.rewards.front()();
  EXPECT_EQ(h.world.preferences().get_int("lock104"), 2);
  EXPECT_EQ(h.world.preferences().get_int("lock102"), 0);
  EXPECT_TRUE(badge_shown(2));
  EXPECT_FALSE(badge_shown(4));
  EXPECT_EQ(record().LevelNumber, 4);
}

TEST_F(LevelManagerTest, WithoutAProviderALockedChoiceOnlyRecordsTheSlot) {
  menu->Level(2);
  EXPECT_EQ(menu->BtnID, 2);
  EXPECT_EQ(h.world.preferences().get_int("lock102"), 0);
  EXPECT_EQ(record().SceneName, "");
  // A missing provider is an ordinary state: the choice waits in BtnID and nothing is logged as an
  // error.
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(LevelManagerTest, ANumberOutsideTheButtonsIsAContentFault) {
  // Six buttons give the indices 0 to 5, so 6 is the first one past the end. The fault must appear
  // as one logged error that names the index.
  h.world.guarded(menu, "test", [&] { menu->Level(6); });
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Buttons index 6"));
}

struct PouchCase {
  int scene_selection;
  bool opens_level2;
};

class PouchChoice : public LevelManagerTest, public ::testing::WithParamInterface<PouchCase> {};

TEST_P(PouchChoice, StoresThePouchAndOpensLevel2OnlyWhenComingFromLevel1) {
  record().SceneSelection = GetParam().scene_selection;
  menu->PouchNumber(3);  // button 3 carries a badge that is not unlocked
  EXPECT_EQ(record().PouchNumber, 3);
  // The click sounds even when no scene opens. Only the first cue is compared, so any later one
  // does not matter here.
  EXPECT_EQ(h.cues().front(), 0);
  EXPECT_EQ(record().SceneName, GetParam().opens_level2 ? "Level2" : "");
  finish_frame();
  EXPECT_EQ(h.world.scene_name(), GetParam().opens_level2 ? "LoadingScene" : "MainMenu");
}

// The value 2 shows that the rule asks for exactly 1 and not for any value above zero.
INSTANTIATE_TEST_SUITE_P(Selections, PouchChoice,
                         ::testing::Values(PouchCase{0, false}, PouchCase{1, true}, PouchCase{2, false}));

TEST_F(LevelManagerTest, ThePouchRewardUnlocksAndChoosesThePouch) {
  record().SceneSelection = 1;
  // getReward() takes the slot from BtnID, so setting it by hand stands for a locked choice made
  // earlier.
  menu->BtnID = 2;
  menu->getReward();
  EXPECT_EQ(h.world.preferences().get_int("lock102"), 2);
  EXPECT_FALSE(badge_shown(2));
  EXPECT_EQ(record().val, 1);
  EXPECT_EQ(record().PouchNumber, 2);
  EXPECT_EQ(record().SceneName, "Level2");
}

TEST_F(LevelManagerTest, SoundPlaysTheClickAndActiveCpOpensThePanel) {
  menu->Sound();
  EXPECT_EQ(h.cues(), std::vector<std::int64_t>{0});
  auto& panel = h.object("CrossPromotion");
  panel.set_active(false);
  menu->activeCp(panel.ref());
  EXPECT_TRUE(panel.active_self());
}

struct StartCase {
  bool show_ad;
  bool overlay_shown;
};

class MenuStart : public LevelManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuStart, AsksForTheInterstitialOverlayWhenSetTo) {
  const testing_support::InterstitialOverlay overlay(h);
  // The overlay gets a frame to start before the menu is created, because the menu makes its
  // request when it starts.
  h.step();
  auto& started = h.object("PouchMenu").add<LevelManager>();
  started.showAd = GetParam().show_ad;
  h.step();
  EXPECT_EQ(overlay.shown(), GetParam().overlay_shown);
  EXPECT_EQ(overlay.hidden(), !GetParam().overlay_shown);
}

INSTANTIATE_TEST_SUITE_P(Settings, MenuStart, ::testing::Values(StartCase{true, true}, StartCase{false, false}));

}  // namespace
