/*
 * Runs the game from its first scene to the main menu and checks the scene times, the records that
 * outlive scene changes and the two ad overlays. The tests read scene times from the trace events
 * and find the records as instances or by name in the world. The overlay tests first go to the
 * menu, then call the ad objects directly instead of tapping.
 */
#include <gtest/gtest.h>

#include "ads/Handler.h"
#include "ads/adsManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "tests/content/player.h"

using testing_support::Player;

namespace {

TEST(StartUp, ReachesTheMainMenuThroughBothSplashesAtTheirTimes) {
  Player p;
  p.start_to_menu();
  const auto scenes = p.events("scene");
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(scenes[0].text("name"), "Splash");
  // Exact, because the first scene is loaded at once, before a single frame has run.
  EXPECT_EQ(scenes[0].t, 0.0);
  EXPECT_EQ(scenes[1].text("name"), "SplashBar");
  EXPECT_EQ(scenes[1].number("index"), 1);
  EXPECT_NEAR(scenes[1].t, 3.0, 2 * Player::kDt);
  EXPECT_EQ(scenes[2].text("name"), "MainMenu");
  // Measured from the scene before, so the slack of the first wait does not add to this one.
  EXPECT_NEAR(scenes[2].t - scenes[1].t, 5.0, 3 * Player::kDt);
  EXPECT_EQ(p.count_log(engine::LogLevel::error), 0);
}

TEST(StartUp, TheFirstSceneMakesTheRecordsThatLiveForTheWholeRun) {
  Player p;
  p.start_to_menu();
  ASSERT_TRUE(engine::instance_of<GameManager>(p.world));
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->SceneName, "MainMenu");
  ASSERT_TRUE(engine::instance_of<SoundManager>(p.world));
  const auto& clips = engine::instance_of<SoundManager>(p.world)->SoundClips;
  // The position in this list matters as well as the length: sounds are checked by index, from the
  // click at 0 to the placed piece at 7.
  ASSERT_EQ(clips.size(), 8u);
  EXPECT_EQ(clips[0].asset, "click.wav");
  EXPECT_EQ(clips[1].asset, "step1.wav");
  EXPECT_EQ(clips[4].asset, "step4.wav");
  EXPECT_EQ(clips[6].asset, "level_finished.wav");
  EXPECT_EQ(clips[7].asset, "piece_placed.wav");
  EXPECT_TRUE(engine::instance_of<adsManager>(p.world));
  ASSERT_NE(Handler::active(p.world), nullptr);
  // Two scene changes have passed by now, so finding these objects at all shows that they
  // survived; the flag confirms the reason.
  for (const char* record : {"GameManager", "SoundManager", "AdsManager", "AdsProvider"}) {
    engine::GameObject* o = p.world.find(record);
    ASSERT_NE(o, nullptr) << record;
    EXPECT_TRUE(o->is_persistent()) << record;
  }
}

TEST(StartUp, TheInterstitialOverlayHidesAfter3Seconds) {
  Player p;
  p.start_to_menu();
  engine::instance_of<adsManager>(p.world)->showInterstitial_Pause(false);
  // Checked without a step in between: both objects have to be up as soon as the call returns.
  EXPECT_TRUE(p.shown("AdsManager/AdCanvas"));
  EXPECT_TRUE(p.shown("AdsManager/AdsObject"));
  p.run_for(3.0);
  EXPECT_FALSE(p.shown("AdsManager/AdCanvas"));
  EXPECT_FALSE(p.shown("AdsManager/AdsObject"));
}

TEST(StartUp, TheProvidersLoadingOverlayRunsItsSequence) {
  Player p;
  p.start_to_menu();
  Handler* provider = Handler::active(p.world);
  ASSERT_NE(provider, nullptr);
  provider->ShowInt({}, false);
  EXPECT_TRUE(p.shown("AdsProvider/AdLoading"));
  // Long enough for the whole sequence, after which the overlay has to be hidden again.
  p.run_for(0.45);
  EXPECT_FALSE(p.shown("AdsProvider/AdLoading"));
}

}  // namespace
