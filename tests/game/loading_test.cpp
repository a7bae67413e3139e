/*
 * Drives the loading scene through its two modes, chosen by the driver's mine flag: banner
 * loading, which fills the bar in 5 seconds, and quick loading, which runs a routine with a pause
 * at either end. build() makes three scenes, adds the records in the first, names the target in
 * GameManager and moves to the loading scene. It returns before the driver has started, so a test
 * can still change the records and then step once. Progress is judged by the bar, the current
 * scene's name and the traced scene events.
 */
#include "game/Loading.h"

#include <gtest/gtest.h>

#include "tests/ads/recording_provider.h"
#include "tests/game/game_world.h"

using testing_support::GameWorld;
using testing_support::RecordingProvider;

namespace {

// A build with a loading scene whose driver runs in the given mode, and a target.
struct LoadingTest : ::testing::Test {
  void build(bool mine, bool with_provider) {
    h.world.scenes().add("Start", [](engine::World&) {});
    h.world.scenes().add("LoadingScene", [mine](engine::World& w) {
      auto& bar = w.create_object("Bar");
      auto& slider = bar.add<ui::Slider>();
      auto& driver = w.create_object("Driver").add<Loading>();
      driver.Progress = slider.self<ui::Slider>();
      driver.mine = mine;
    });
    h.world.scenes().add("Level1", [](engine::World&) {});
    // Index 0 is Start, the first scene added; the records and the provider are made there, before
    // the loading scene replaces it.
    h.world.load_scene_now(0);
    h.add_records();
    if (with_provider) {
      auto& object = h.object("Provider");
      provider = &object.add<RecordingProvider>();
      // Without this the provider would go away with the Start scene and the driver would find
      // none.
      h.world.keep_across_scenes(object);
    }
    engine::instance_of<GameManager>(h.world)->SceneName = "Level1";
    h.world.load_scene("LoadingScene");
    h.step();
  }
  float bar() { return engine::instance_of<Loading>(h.world)->Progress->value(); }
  // Frames until the target scene is loaded.
  int frames_until_target() {
    int frames = 0;
    // The limit of 1000 frames ends the loop when the target never opens, leaving the caller's
    // expectations to fail.
    while (h.world.scene_name() != "Level1" && frames < 1000) {
      h.step();
      ++frames;
    }
    return frames;
  }
  int target_loads() const {
    int n = 0;
    for (const auto& e : h.events("scene")) n += e.text("name") == "Level1";
    return n;
  }

  GameWorld h;
  RecordingProvider* provider = nullptr;
};

TEST_F(LoadingTest, BannerLoadingShowsTheMediumBannerAndFillsTheBarIn5Seconds) {
  build(true, true);
  h.step();  // the driver starts
  EXPECT_EQ(provider->calls, std::vector<std::string>{"ShowMediumBanner"});
  EXPECT_EQ(provider->anchors, std::vector<ScreenAnchor>{ScreenAnchor::Center});
  h.run_for(2.5);
  EXPECT_NEAR(bar(), 0.5f, 0.01f);
  const int frames = frames_until_target();
  // The 151 frames already run are the driver's starting step and the 150 of the 2.5 seconds
  // above; with the rest they must come to 5 seconds, give or take two and a half frames.
  EXPECT_NEAR((frames + 151) / 60.0, 5.0, 2.5 / 60.0);
  EXPECT_EQ(target_loads(), 1);
  EXPECT_EQ(provider->count("HideMediumBannerEvent"), 1);
}

TEST_F(LoadingTest, BannerLoadingAsksForTheTargetExactlyOnceWhileTheDriverKeepsRunning) {
  build(true, true);
  // The target is not in the build, so the driver keeps running with a full bar.
  engine::instance_of<GameManager>(h.world)->SceneName = "Nowhere";
  // Seven seconds run well past the full bar, so a driver that asked again each frame would log
  // more than one error and hide the banner more than once.
  h.run_for(7.0);
  EXPECT_EQ(h.world.scene_name(), "LoadingScene");
  EXPECT_EQ(provider->count("HideMediumBannerEvent"), 1);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(engine::instance_of<Loading>(h.world)->oneTime);
}

TEST_F(LoadingTest, BannerLoadingWithoutAProviderStillOpensTheTarget) {
  build(true, false);
  frames_until_target();
  EXPECT_EQ(target_loads(), 1);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(LoadingTest, QuickLoadingWaits0_4sFillsInAboutASecondAndWaits0_4sMore) {
  build(false, true);
  h.step();  // the driver starts its routine
  // Times are taken from the step that started the routine, so the frames spent in build() do not
  // count.
  const double started = h.world.time().game_time;
  double first_move = -1;
  double last_change = -1;
  float shown = bar();
  while (h.world.scene_name() != "Level1" && h.world.time().frame < 1000) {
    h.step();
    // Leave before bar() is called: the driver has gone with its scene, and there is no slider to
    // read.
    if (h.world.scene_name() == "Level1") break;
    if (bar() != shown) {
      if (first_move < 0) first_move = h.world.time().game_time - started;
      last_change = h.world.time().game_time - started;
      shown = bar();
    }
  }
  const double opened = h.world.time().game_time - started;
  const double frame = 1.0 / 60.0;
  // The bar stands still for 0.4 s, fills for about a second, then waits 0.4 s more.
  EXPECT_GE(first_move, 0.4 - 1e-9);
  EXPECT_LE(first_move, 0.4 + 3 * frame);
  EXPECT_NEAR(last_change, 0.4 + 1.0, 2 * frame);
  EXPECT_GE(opened - last_change, 0.4 - 1e-9);
  EXPECT_LE(opened - last_change, 0.4 + 2 * frame);
  EXPECT_LE(shown, 1.0f);
  // The last value seen may fall a little short of full, so only a range is asked for.
  EXPECT_GT(shown, 0.95f);
  EXPECT_EQ(target_loads(), 1);
  EXPECT_TRUE(provider->calls.empty());
}

TEST_F(LoadingTest, QuickLoadingSwitchedToBannerLoadingInTheFirstPauseEndsItsRoutine) {
  build(false, false);
  h.step();
  h.run_for(0.2);
  // At 0.2 seconds the routine is still in its first pause of 0.4. With oneTime set as well,
  // neither mode may open the target, and the routine must end instead of waiting on.
  engine::instance_of<Loading>(h.world)->mine = true;
  engine::instance_of<Loading>(h.world)->Progress->set_value(1);
  engine::instance_of<Loading>(h.world)->oneTime = true;  // banner loading has already asked
  h.run_for(3.0);
  EXPECT_EQ(h.world.scene_name(), "LoadingScene");
  EXPECT_EQ(h.world.routine_count(), 0u);
}

TEST_F(LoadingTest, AnUnlockFlagIsClearedWhenTheLoadingSceneStarts) {
  build(true, false);
  // Set after build() but before the driver's first step, so it is the start that has to clear it.
  engine::instance_of<GameManager>(h.world)->val = 1;
  h.step();  // the driver starts
  EXPECT_EQ(engine::instance_of<GameManager>(h.world)->val, 0);
}

}  // namespace
