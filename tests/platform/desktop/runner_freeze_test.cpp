// The run loop behind a full-screen ad, as on a phone: the world is not stepped
// while the ad is up (game time stands, behaviours get no frames) and the ad SDKs
// are moved on by the frames' time, so a headless run's ad closes after its own
// seconds and the game goes on where it stood.
#include "platform/desktop/runner.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "tests/platform/sdk/sdk_world.h"
#include "tests/support/case_name.h"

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

// Brings up what freezes the game, on a world of its profile: once up, it stays
// until the player closes it, as in a window.
struct PlayerClosedCase {
  const char* name;
  const char* profile;
  void (*bring_up)(sdk_testing::SdkWorld& w);
  double up_at;  // game seconds
};

void show_an_interstitial(sdk_testing::SdkWorld& w) {
  auto& shower = w.object("Shower").add<ShowsAnAd>();
  w.sdks.admob().load_interstitial("int", {}, [&w, &shower](const sdk::LoadResult<sdk::InterstitialAd>& r) {
    w.sdks.admob().run_in_next_frame([&shower, r] { shower.ad = r.ad; });
  });
}

void ask_for_consent(sdk_testing::SdkWorld& w) {
  w.sdks.consent().update_consent_info({}, [&w](const std::optional<sdk::FormError>&) {
    w.sdks.consent().load_form([](std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>&) {
      if (form) form->show([](const std::optional<sdk::FormError>&) {});
    });
  });
}

class PlayerClosedTest : public ::testing::TestWithParam<PlayerClosedCase> {};

// Nobody closes it, so game time would never reach --quit-after: the seconds it
// stands count instead, and the run ends on the frame the limit comes, ad still up.
TEST_P(PlayerClosedTest, QuitAfterEndsTheRunWhileItStands) {
  constexpr double kQuitAfter = 1.0;
  constexpr int kFramesAtMost = 400;  // far past the limit: only reached when the run would not end
  sdk::AdsProfile profile = sdk::profile_named(GetParam().profile);
  profile.admob[sdk::AdFormat::interstitial].load_seconds = 0.1;
  sdk_testing::SdkWorld w(profile);
  w.sdks.set_player_closes_ads(true);
  GetParam().bring_up(w);

  desktop::RunSettings settings;
  settings.headless = true;
  settings.fast = true;
  settings.fixed_dt = kStep;
  settings.quit_after = kQuitAfter;
  desktop::Runner runner(w.world, settings);
  int frames = 0;
  runner.should_quit = [&frames] { return ++frames >= kFramesAtMost; };
  EXPECT_EQ(runner.run(), 0);

  EXPECT_TRUE(w.sdks.game_frozen()) << "it stood to the end";
  EXPECT_NEAR(w.world.time().game_time, GetParam().up_at, kStep + 1e-9);
  EXPECT_NEAR(static_cast<double>(frames), kQuitAfter / kStep, 1.5) << "game time and the seconds it stood";
}

INSTANTIATE_TEST_SUITE_P(Standing, PlayerClosedTest,
                         ::testing::Values(PlayerClosedCase{"Interstitial", "fill", show_an_interstitial, kShowAt},
                                           PlayerClosedCase{"ConsentForm", "consent", ask_for_consent, 0.6}),
                         testing_support::CaseName{});

}  // namespace
