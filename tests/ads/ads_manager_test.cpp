/*
 * Exercises the overlay that the ads manager shows for three seconds and then hides. The fixture
 * builds one overlay and steps once, so each test begins with a registered manager and one frame
 * of game time already spent. The request's flag chooses between game time and real time for the
 * wait.
 */
#include <gtest/gtest.h>

#include "ads/adsManager.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/support/harness.h"

using testing_support::Harness;
using Overlay = testing_support::InterstitialOverlay;

namespace {

struct AdsManagerTest : ::testing::Test {
  AdsManagerTest() : overlay(h, "AdsManager") { h.step(); }
  Harness h;
  Overlay overlay;
};

TEST_F(AdsManagerTest, RegistersWhenFirstEnabledAndSurvivesSceneChanges) {
  EXPECT_EQ(engine::instance_of<adsManager>(h.world).get(), overlay.manager);
  EXPECT_TRUE(overlay.root.is_persistent());
}

TEST_F(AdsManagerTest, ALaterOverlayDestroysItselfAndRequestsKeepGoingToTheFirst) {
  Overlay later(h, "AdsManager2");
  const engine::ObjectRef later_ref = later.root.ref();
  h.step(2);
  EXPECT_FALSE(later_ref);
  EXPECT_EQ(engine::instance_of<adsManager>(h.world).get(), overlay.manager);
}

TEST_F(AdsManagerTest, TheOverlayHides3SecondsOfGameTimeAfterTheCall) {
  overlay.manager->showInterstitial_Pause(false);
  EXPECT_TRUE(overlay.shown());
  // Stops one frame short of three seconds, so the next step is the one that must hide the
  // overlay.
  h.run_for(3.0 - Harness::kDt);
  EXPECT_TRUE(overlay.shown());
  h.step();
  EXPECT_TRUE(overlay.hidden());
}

TEST_F(AdsManagerTest, WithGameTimeStoppedTheSimpleOverlayStays) {
  h.world.set_time_scale(0);
  overlay.manager->showInterstitial_Pause(false);
  h.step(600);
  EXPECT_TRUE(overlay.shown());
}

TEST_F(AdsManagerTest, ThePauseVariantHidesAfter3SecondsOfRealTimeWhileGameTimeStands) {
  h.world.set_time_scale(0);
  const double called_at = h.world.time().real_time;
  overlay.manager->showInterstitial_Pause(true);
  for (int i = 0; i < 400 && overlay.shown(); ++i) h.step();
  EXPECT_TRUE(overlay.hidden());
  EXPECT_NEAR(h.world.time().real_time - called_at, 3.0, Harness::kDt);
  EXPECT_GE(h.world.time().real_time - called_at, 3.0 - 1e-9);
  // Only the fixture's first step advanced game time, so the wait can't have used it.
  EXPECT_EQ(h.world.time().game_time, Harness::kDt);
}

TEST_F(AdsManagerTest, OverlappingRequestsHideWhenTheEarliestEnds) {
  overlay.manager->showInterstitial_Pause(false);
  h.run_for(1.0);
  overlay.manager->showInterstitial_Pause(false);
  h.run_for(2.0);
  EXPECT_TRUE(overlay.hidden());
  // Turned back on by hand to expose the second timer: requested at 1 s, it still runs out at 4 s
  // and hides the overlay again.
  overlay.canvas->set_active(true);
  h.run_for(1.0);
  EXPECT_FALSE(overlay.canvas->active_self());
}

}  // namespace
