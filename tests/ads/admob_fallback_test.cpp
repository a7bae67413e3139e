// The second source: an AdMob interstitial or rewarded video that fails to
// show hands its format to Vexa, which loads at once; the Vexa ad, once shown,
// hands it back to AdMob. A load error leaves the format free to load again.
#include <gtest/gtest.h>

#include "tests/ads/admob_world.h"

namespace {

using admob_testing::AdmobWorld;

// An interstitial is loaded only on request, so the test asks for one first. From there the format
// makes the full round: AdMob fails to show, Vexa takes over, and Vexa's shown ad gives the format
// back.
TEST(AdmobFallback, AnInterstitialThatFailsToShowComesFromVexaOnceAndThenFromAdmobAgain) {
  AdmobWorld w(sdk::profile_named("admob-showfail"));
  w.manager->LoadInterstitialAd();
  w.run_for(1.2);
  ASSERT_TRUE(w.manager->IsInterstitialAdReady());
  w.manager->ShowInterstitialAd();
  // The failure reaches the manager in a later frame than the show call, so the sources are
  // checked only after stepping.
  w.step(2);
  EXPECT_TRUE(w.sources().VexaAds);
  EXPECT_FALSE(w.sources().Interstitial_HighEcpm);
  EXPECT_EQ(w.count_analytics("Admob_iAd_NoInventery_H_Ecpm"), 1);
  EXPECT_EQ(w.count_ad("vexa interstitial Interstitial_Test load"), 1);
  // Long enough for Vexa's load to finish, which the loaded status below confirms.
  w.run_for(1.2);
  EXPECT_EQ(Handler::iAdStatus(w.world), AdsLoadingStatus::Loaded);
  w.manager->ShowInterstitialAd();
  // The freeze must be confirmed here because run_until_closed loops only while the game is
  // frozen; without an open ad it would return after its two closing steps.
  EXPECT_TRUE(w.sdks.game_frozen());
  w.run_until_closed();
  EXPECT_TRUE(w.sources().Interstitial_HighEcpm);
  EXPECT_FALSE(w.sources().VexaAds);
  EXPECT_EQ(Handler::iAdStatus(w.world), AdsLoadingStatus::NotLoaded);
  w.manager->LoadInterstitialAd();
  // The count of 2 is the request at the top of the test plus this one, so closing the Vexa ad
  // asked AdMob for nothing by itself.
  EXPECT_EQ(w.count_ad("admob interstitial prod/int load"), 2);
}

// No load is requested here because the manager's start-up has already loaded a rewarded video.
TEST(AdmobFallback, ARewardedVideoThatFailsToShowComesFromVexaAndThenFromAdmobAgain) {
  AdmobWorld w(sdk::profile_named("admob-showfail"));
  w.manager->ShowRewardedVideo(w.shop->towel_reward());
  w.step(2);
  EXPECT_TRUE(w.sources().VexaRewarded);
  // The shared status stays at NoInventory while Vexa's own load, started by the hand-over, is
  // still under way.
  EXPECT_EQ(Handler::rAdStatus(w.world), AdsLoadingStatus::NoInventory);
  EXPECT_EQ(w.count_ad("vexa rewarded Rewarded_Test load"), 1);
  w.run_for(1.2);
  w.manager->ShowRewardedVideo(w.shop->towel_reward());
  w.run_until_closed();
  EXPECT_TRUE(w.sources().RewardVideo_High_Ecpm);
  EXPECT_FALSE(w.sources().VexaRewarded);
  EXPECT_EQ(w.count_ad("vexa rewarded Rewarded_Test load"), 2);  // the next one, heard this time
}

TEST(AdmobFallback, AVexaShowFailureHandsTheFormatBackToAdmobWithoutAReward) {
  sdk::AdsProfile profile = sdk::profile_named("admob-showfail");
  // The profile already makes AdMob fail to show; with Vexa failing too, the first request uses up
  // the AdMob ad and the second runs into Vexa's failure.
  profile.vexa.rewarded.shows = false;
  AdmobWorld w(profile);
  w.manager->ShowRewardedVideo(w.shop->towel_reward());
  w.run_for(1.2);
  w.manager->ShowRewardedVideo(w.shop->towel_reward());
  w.step(2);
  EXPECT_TRUE(w.sources().RewardVideo_High_Ecpm);
  EXPECT_TRUE(w.logged("Error showing Ad Unit Rewarded_Test: VIDEO_PLAYER_ERROR"));
  // Two callbacks were passed in, one per failed show, and neither may have been paid.
  EXPECT_TRUE(w.shop->unlocked.empty());
}

TEST(AdmobFallback, AnInterstitialLoadErrorLetsTheNextRequestLoadAgain) {
  AdmobWorld w(sdk::profile_named("admob-nofill"));
  w.manager->LoadInterstitialAd();
  w.manager->LoadInterstitialAd();  // dropped: the first is still loading
  EXPECT_EQ(Handler::iAdStatus(w.world), AdsLoadingStatus::Loading);
  w.run_for(1.2);
  EXPECT_EQ(Handler::iAdStatus(w.world), AdsLoadingStatus::NotLoaded);
  EXPECT_EQ(w.count_analytics("Interstitial ad failed to load an ad with error : Code: 3, Message: No fill."), 1);
  w.manager->LoadInterstitialAd();
  // Three requests make two loads: the first and this one, as the second was dropped while the
  // first was loading.
  EXPECT_EQ(w.count_ad("admob interstitial prod/int load"), 2);
}

TEST(AdmobFallback, VexaReportsForOtherPlacementsChangeNothing) {
  AdmobWorld w(sdk::profile_named("fill"));
  w.manager->on_vexa_loaded("Somebody_Else");
  w.manager->on_vexa_load_failed("Somebody_Else", sdk::VexaLoadError::no_fill, "none");
  // This name differs from the configured Rewarded_Test only in its case, so the placement
  // comparison has to be case-sensitive to ignore it.
  w.manager->on_vexa_show_completed("rewarded_test", sdk::VexaCompletion::completed);
  EXPECT_TRUE(w.sources().Interstitial_HighEcpm);
  EXPECT_TRUE(w.sources().RewardVideo_High_Ecpm);
  // A report for a foreign placement is still written to the log; only the sources and rewards are
  // left alone.
  EXPECT_TRUE(w.logged("Error loading Ad Unit: Somebody_Else - NO_FILL - none"));
  EXPECT_FALSE(w.logged("Ad_completed"));
}

}  // namespace
