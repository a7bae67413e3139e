// A tap that asks for a rewarded ad gets one whenever either network has one
// ready: the turn never picks an empty format over a ready one, Vexa stands in
// when AdMob has no fill, and a Vexa ad closed early is replaced like a watched
// one. Each request is followed by the ad it showed, if any, to its end.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ads/admob_world.h"
#include "tests/support/case_name.h"

namespace {

using admob_testing::AdmobWorld;

struct ChoiceCase {
  const char* name;
  const char* base;
  std::function<void(sdk::AdsProfile&)> adjust;
  int requests;
  int shown;
  int unlocked;
};

class RewardedChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RewardedChoice, EveryRequestWithAnAdReadyShowsIt) {
  const ChoiceCase& c = GetParam();
  sdk::AdsProfile profile = sdk::profile_named(c.base);
  c.adjust(profile);
  AdmobWorld w(profile);
  w.run_for(1.5);  // past the loads that AdMob's start-up asks for, and their stand-ins
  int shown = 0;
  for (int i = 0; i < c.requests; ++i) {
    w.manager->ShowRewardedAdsBoth(w.shop->towel_reward());
    shown += w.sdks.game_frozen();
    w.run_until_closed();
    w.run_for(1.5);
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(static_cast<int>(w.shop->unlocked.size()), c.unlocked);
  EXPECT_FALSE(w.logged("NOT_READY"));
}

void rewarded_interstitial_unfilled(sdk::AdsProfile& p) { p.admob[sdk::AdFormat::rewarded_interstitial].fills = false; }

INSTANTIATE_TEST_SUITE_P(
    Networks, RewardedChoice,
    ::testing::Values(
        ChoiceCase{"BothFormatsReadyTakeTurns", "fill", [](sdk::AdsProfile&) {}, 4, 4, 4},
        ChoiceCase{"AnEmptyRewardedInterstitialLeavesTheTurnToTheVideo", "fill", rewarded_interstitial_unfilled, 3, 3,
                   3},
        ChoiceCase{"AdmobWithoutFillFallsToVexa", "admob-nofill", [](sdk::AdsProfile&) {}, 2, 2, 2},
        ChoiceCase{"AVexaAdClosedEarlyIsReplaced", "admob-showfail",
                   [](sdk::AdsProfile& p) {
                     rewarded_interstitial_unfilled(p);
                     p.vexa.completion = sdk::VexaCompletion::skipped;
                   },
                   3, 2, 0}),
    testing_support::CaseName{});

TEST(RewardedChoice, TheLockedItemCardHearsOfAVexaAdStandingInForAdmob) {
  AdmobWorld w(sdk::profile_named("admob-nofill"));
  EXPECT_FALSE(w.manager->IsRewardedRequestReady()) << "AdMob has just failed to fill; Vexa is loading";
  w.run_for(1.5);
  EXPECT_TRUE(w.manager->IsRewardedRequestReady());
}

}  // namespace
