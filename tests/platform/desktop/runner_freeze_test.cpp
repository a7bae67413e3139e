// The run loop behind a full-screen ad, as on a phone: the world is not stepped
// while the ad is up (game time stands, behaviours get no frames) and the ad SDKs
// are moved on by the frames' time, so a headless run's ad closes after its own
// seconds and the game goes on where it stood.
#include "platform/desktop/runner.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "tests/platform/sdk/sdk_world.h"

namespace {

constexpr double kStep = 0.05;
constexpr double kShowAt = 0.5;
constexpr double kAdSeconds = 2.0;

// Shows the interstitial it was given at kShowAt of game time.
struct ShowsAnAd : engine::Component {
  std::shared_ptr<sdk::InterstitialAd> ad;
  void on_frame() override {
    if (ad && world().time().game_time + 1e-9 >= kShowAt) std::exchange(ad, nullptr)->show();
  }
};

// Notes whether it ever got a frame while the game should have stood frozen.
struct FrozenWatch : engine::Component {
  bool framed_while_frozen = false;
  int frames = 0;
  void on_frame() override {
    ++frames;
    framed_while_frozen |= world().service<sdk::AdSdks>().game_frozen();
  }
};

TEST(RunnerFreeze, BehindAShownAdTheWorldStandsAndTheAdClosesAfterItsSeconds) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.admob[sdk::AdFormat::interstitial].load_seconds = 0.1;
  profile.admob[sdk::AdFormat::interstitial].show_seconds = kAdSeconds;
  sdk_testing::SdkWorld w(profile);
  auto& watch = w.object("Watch").add<FrozenWatch>();
  auto& shower = w.object("Shower").add<ShowsAnAd>();
  w.sdks.admob().load_interstitial("int", {}, [&](const sdk::LoadResult<sdk::InterstitialAd>& r) {
    w.sdks.admob().run_in_next_frame([&shower, r] { shower.ad = r.ad; });
  });

  desktop::RunSettings settings;
  settings.headless = true;
  settings.fast = true;
  settings.fixed_dt = kStep;
  settings.quit_after = 1.0;
  desktop::Runner runner(w.world, settings);
  EXPECT_EQ(runner.run(), 0);

  double shown_at = -1, closed_at = -1;
  for (const auto& e : w.events("ad")) {
    if (e.text("event") == "show" && e.text("unit") == "int") shown_at = e.t;
    if (e.text("event") == "closed" && e.text("unit") == "int") closed_at = e.t;
  }
  ASSERT_GE(shown_at, kShowAt - 1e-9);
  EXPECT_NEAR(closed_at, shown_at, 1e-9) << "game time stood while the ad was up";
  EXPECT_FALSE(watch.framed_while_frozen);
  EXPECT_NEAR(static_cast<double>(watch.frames), 1.0 / kStep, 1.5) << "only the frames of the game's own second";
  EXPECT_NEAR(w.world.time().game_time, 1.0, kStep);
  EXPECT_FALSE(w.sdks.game_frozen());
}

}  // namespace
