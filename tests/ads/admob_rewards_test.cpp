// When each rewarded format pays: the AdMob rewarded video as it opens, the
// rewarded interstitial as it closes, a Vexa rewarded video only when watched to
// its end; each callback at most once, and not at all when its menu is gone.
#include <gtest/gtest.h>

#include "tests/ads/admob_world.h"

namespace {

using admob_testing::AdmobWorld;
using Unlocked = std::vector<std::string>;

// Paying on opening rather than on closing is pinned by checking the unlock while the game is
// still frozen, and again after the close to see that it was not paid twice.
TEST(AdmobRewards, TheRewardedVideoPaysInTheFrameAfterItOpensAndIsLoadedAgainWhenClosed) {
  AdmobWorld w(sdk::profile_named("fill"));
  w.manager->ShowRewardedAdsBoth(w.shop->towel_reward());
  EXPECT_TRUE(w.sdks.game_frozen());
  EXPECT_TRUE(w.shop->unlocked.empty());  // the network's report is handled in the next frame
  w.step();
  EXPECT_EQ(w.shop->unlocked, Unlocked{"towel"});
  EXPECT_TRUE(w.sdks.game_frozen());
  EXPECT_EQ(w.count_analytics("Admob_rAd_ShowCall_H_Ecpm"), 1);
  EXPECT_EQ(w.count_analytics("Admob_rAd_Displayed_H_Ecpm"), 1);
  w.run_until_closed();
  EXPECT_EQ(w.shop->unlocked, Unlocked{"towel"});
  EXPECT_EQ(w.count_analytics("Admob_rAd_Closed_H_Ecpm"), 1);
  // One load came from start-up and the second from the close.
  EXPECT_EQ(w.count_ad("admob rewarded prod/rv load"), 2);
}

TEST(AdmobRewards, TheRewardedInterstitialPaysWhenItClosesAndIsLoadedAgain) {
  AdmobWorld w(sdk::profile_named("fill"));
  w.manager->ShowRewardedAdsBoth(w.shop->towel_reward());
  w.run_until_closed();
  // Gives the loads started after the first ad time to finish before the next request.
  w.run_for(1.2);
  w.manager->ShowRewardedAdsBoth(w.shop->colour_reward());
  EXPECT_TRUE(w.saw("admob rewarded_interstitial prod/ri show"));
  // Five seconds into the rewarded interstitial the list still holds only the towel from the first
  // ad; the colour is added by the close.
  w.run_for(5);
  EXPECT_EQ(w.shop->unlocked, Unlocked{"towel"});
  w.run_until_closed();
  EXPECT_EQ(w.shop->unlocked, (Unlocked{"towel", "colour"}));
  EXPECT_EQ(w.count_analytics("Admob_riAd_Closed_H_Ecpm"), 1);
  EXPECT_EQ(w.count_ad("admob rewarded_interstitial prod/ri load"), 2);
}

TEST(AdmobRewards, EveryWatchedAdPaysItsOwnCallbackOnce) {
  AdmobWorld w(sdk::profile_named("fill"));
  for (int i = 0; i < 4; ++i) {
    // Even rounds pass the towel callback and odd rounds the colour one, so a callback kept from
    // the previous ad, or paid twice, would break the alternating list.
    w.manager->ShowRewardedAdsBoth(i % 2 == 0 ? w.shop->towel_reward() : w.shop->colour_reward());
    w.run_until_closed();
    w.run_for(1.2);
  }
  EXPECT_EQ(w.shop->unlocked, (Unlocked{"towel", "colour", "towel", "colour"}));
}

struct VexaCase {
  sdk::VexaCompletion completion;
  bool pays;
};

// AdMob's rewarded video fails to show, so the next request goes to Vexa.
TEST(AdmobRewards, AVexaRewardedVideoPaysOnlyWhenCompleted) {
  // Completed is the only outcome that pays; skipped and unknown both leave the list empty.
  for (const VexaCase c : {VexaCase{sdk::VexaCompletion::completed, true}, VexaCase{sdk::VexaCompletion::skipped, false},
                           VexaCase{sdk::VexaCompletion::unknown, false}}) {
    sdk::AdsProfile profile = sdk::profile_named("admob-showfail");
    profile.vexa.completion = c.completion;
    AdmobWorld w(profile);
    w.manager->ShowRewardedVideo(w.shop->towel_reward());
    // Lets the AdMob show failure arrive and the source switch to Vexa, without which the second
    // request would not test Vexa at all.
    w.step(2);
    ASSERT_TRUE(w.sources().VexaRewarded);
    EXPECT_TRUE(w.shop->unlocked.empty());
    w.run_for(1.2);
    w.manager->ShowRewardedVideo(w.shop->colour_reward());
    EXPECT_TRUE(w.saw("vexa rewarded Rewarded_Test show"));
    w.run_until_closed();
    // The towel callback belonged to the failed AdMob show, so even a completed Vexa ad unlocks
    // only the colour: a failed request's callback is not carried over to the next ad.
    EXPECT_EQ(w.shop->unlocked, c.pays ? Unlocked{"colour"} : Unlocked{}) << sdk::vexa_completion_name(c.completion);
  }
}

TEST(AdmobRewards, ARewardedInterstitialThatFailsToShowPaysNothingAndIsLoadedAgain) {
  AdmobWorld w(sdk::profile_named("admob-showfail"));
  w.manager->ShowRewardedInterstitialAd(w.shop->towel_reward());
  w.step(2);
  EXPECT_TRUE(w.logged("Admob:riad:FailedToShow:HCPM"));
  // The start-up load plus the one after the failure: this format is asked of AdMob again.
  EXPECT_EQ(w.count_ad("admob rewarded_interstitial prod/ri load"), 2);
  w.run_for(1.2);
  EXPECT_TRUE(w.manager->IsRewardedInterstitialAdReady());
  EXPECT_TRUE(w.shop->unlocked.empty());
}

TEST(AdmobRewards, ARewardWhoseMenuIsGoneIsSkippedWithAWarning) {
  AdmobWorld w(sdk::profile_named("fill"));
  // The delegate is taken while the shop still exists; after the destroy below, nothing in the
  // test may go through w.shop again.
  RewardUserDelegate reward = w.shop->towel_reward();
  w.world.destroy(w.shop->object());
  w.step();
  w.manager->ShowRewardedAdsBoth(std::move(reward));
  w.step();
  EXPECT_TRUE(w.logged("Callback towel skipped: its behaviour is gone"));
  // A vanished receiver is an expected case, so it is reported as a warning and must not count as
  // an error.
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 0);
}

TEST(AdmobRewards, ARequestWithNothingLoadedShowsNothingAndAsksForTheNextAd) {
  AdmobWorld w(sdk::profile_named("admob-nofill"));
  EXPECT_EQ(Handler::rAdStatus(w.world), AdsLoadingStatus::NotLoaded);
  w.manager->ShowRewardedAdsBoth(w.shop->towel_reward());
  w.manager->ShowRewardedAdsBoth(w.shop->colour_reward());
  EXPECT_FALSE(w.sdks.game_frozen());
  // Start-up asked once for each format and failed. The two requests together add one load to
  // each, which makes 2 and 2.
  EXPECT_EQ(w.count_ad("admob rewarded prod/rv load"), 2);
  EXPECT_EQ(w.count_ad("admob rewarded_interstitial prod/ri load"), 2);
  // The callbacks of unserved requests must not be paid later either, once the new loads have
  // ended.
  w.run_for(2);
  EXPECT_TRUE(w.shop->unlocked.empty());
}

}  // namespace
