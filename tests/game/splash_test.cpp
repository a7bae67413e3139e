/*
 * Runs the two splash scenes on simulated time and reads the harness's scene events to see when
 * the next scene opened. The first scene gives way to the bar after 3 seconds; the bar fills at
 * 0.2 a second, asks for the app-open ad past 0.8 and opens the menu when full. Scenes load by
 * position, so the order in which the fixture adds them matters.
 */
#include <gtest/gtest.h>

#include "ads/AppOpenRequest.h"
#include "game/SplashPanel.h"
#include "game/SplashScreen.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct RecordingAppOpen : AppOpenRequest {
  std::vector<double> asked_at;
  // Takes the world's AppOpenRequest slot, through which the splash screen's request reaches this
  // recorder.
  void on_created() override { engine::instance_of<AppOpenRequest>(world()) = self<AppOpenRequest>(); }
  void ShowAdIfAvailable() override { asked_at.push_back(world().time().game_time); }
};

struct SplashTest : ::testing::Test {
  SplashTest() {
    h.world.scenes().add("Splash", [](engine::World& w) { w.create_object("Panel").add<SplashPanel>(); });
    h.world.scenes().add("SplashBar", [](engine::World& w) {
      auto& bar = w.create_object("Bar");
      auto& fill = bar.add<ui::Image>();
      fill.type = ui::ImageType::filled;
      // Starts partly full, so the test can tell that the screen empties the bar itself.
      fill.fill_amount = 0.6f;
      bar.add<SplashScreen>().fillBar = fill.self<ui::Image>();
    });
    h.world.scenes().add("MainMenu", [](engine::World&) {});
  }
  double scene_time(const std::string& name) const {
    for (const auto& e : h.events("scene"))
      if (e.text("name") == name) return e.t;
    return -1;
  }
  int scene_loads(const std::string& name) const {
    int n = 0;
    for (const auto& e : h.events("scene")) n += e.text("name") == name;
    return n;
  }
  Harness h;
};

TEST_F(SplashTest, ThePanelOpensBuildPosition1After3Seconds) {
  h.world.load_scene_now(0);
  h.run_for(3.0);
  EXPECT_EQ(h.world.scene_name(), "Splash");
  h.step();
  EXPECT_EQ(h.world.scene_name(), "SplashBar");
  EXPECT_NEAR(scene_time("SplashBar"), 3.0 + Harness::kDt, 1e-6);
}

TEST_F(SplashTest, TheBarStartsEmptyAsksForTheAppOpenAdPast0_8AndOpensTheMenuWhenFull) {
  auto& app_open = h.object("AppOpen").add<RecordingAppOpen>();
  // The recorder has to survive both scene loads, since asked_at is read after the menu has
  // opened.
  h.world.keep_across_scenes(app_open.object());
  h.world.load_scene_now(1);
  h.step();
  const double started = h.world.time().game_time;
  auto* bar = h.world.find("Bar")->get<ui::Image>();
  EXPECT_NEAR(bar->fill_amount, 0.2f * Harness::kDt, 1e-6);
  h.run_for(8.0);
  ASSERT_EQ(app_open.asked_at.size(), 1u);
  // 0.8 at 0.2 a second is 4.0 seconds, and a full bar is 5.0.
  EXPECT_NEAR(app_open.asked_at[0] - started, 4.0, 2 * Harness::kDt);
  EXPECT_GT(app_open.asked_at[0] - started, 4.0 - Harness::kDt);
  EXPECT_EQ(scene_loads("MainMenu"), 1);
  EXPECT_NEAR(scene_time("MainMenu") - started, 5.0, 2 * Harness::kDt);
}

TEST_F(SplashTest, WithoutAnAppOpenManagerTheRequestIsStillMarkedDone) {
  h.world.load_scene_now(1);
  // 4.2 seconds lies after the request at 4.0 and before the menu at 5.0, so the splash object can
  // still be looked up.
  h.run_for(4.2);
  auto* splash = h.world.find("Bar")->get<SplashScreen>();
  EXPECT_TRUE(splash->oneTime);
  EXPECT_FALSE(splash->single);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST_F(SplashTest, TheWholeStartUpReachesTheMenuOnceAfterAbout8Seconds) {
  h.world.load_scene_now(0);
  h.run_for(12.0);
  EXPECT_EQ(h.world.scene_name(), "MainMenu");
  EXPECT_EQ(scene_loads("MainMenu"), 1);
  EXPECT_NEAR(scene_time("MainMenu"), 3.0 + 5.0, 4 * Harness::kDt);
}

}  // namespace
