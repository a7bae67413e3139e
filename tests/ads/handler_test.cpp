/*
 * Checks the base Handler through a RecordingProvider that notes requests without showing
 * anything. Rewarded requests are followed from the caller's callback to the recorded one, which
 * the tests then run by hand. ShowInt is followed to the overlay it shows and to the follow-up
 * kept for the world, which LoadingAds::Notify returns.
 */
#include "ads/Handler.h"

#include <gtest/gtest.h>

#include "ads/LoadingAds.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/harness.h"

using testing_support::Harness;
using testing_support::RecordingProvider;

namespace {

struct Rewardee : engine::Component {
  int paid = 0;
  void pay() { ++paid; }
};

struct HandlerTest : ::testing::Test {
  HandlerTest() : provider(h.object("Provider").add<RecordingProvider>()), rewardee(h.object("Shop").add<Rewardee>()) {}
  RewardUserDelegate reward() { return RewardUserDelegate::bind(rewardee, &Rewardee::pay, "pay"); }

  // Declared before the two references: members are initialised in this order, and both components
  // are created through h.
  Harness h;
  RecordingProvider& provider;
  Rewardee& rewardee;
};

struct AlternationCase {
  int requests;
  std::vector<std::string> expected;
};

class RewardedAlternation : public HandlerTest, public ::testing::WithParamInterface<AlternationCase> {};

// The provider records readiness queries as well, so a single check before a show would add an
// entry and fail the comparison. Odd requests go to the video, even ones to the rewarded
// interstitial.
TEST_P(RewardedAlternation, VideoAndRewardedInterstitialTakeTurnsWithoutReadinessChecks) {
  for (int i = 0; i < GetParam().requests; ++i) provider.ShowRewardedAdsBoth(reward());
  EXPECT_EQ(provider.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RewardedAlternation,
    ::testing::Values(AlternationCase{1, {"ShowRewardedVideo"}},
                      AlternationCase{2, {"ShowRewardedVideo", "ShowRewardedInterstitialAd"}},
                      AlternationCase{3, {"ShowRewardedVideo", "ShowRewardedInterstitialAd", "ShowRewardedVideo"}},
                      AlternationCase{4,
                                      {"ShowRewardedVideo", "ShowRewardedInterstitialAd", "ShowRewardedVideo",
                                       "ShowRewardedInterstitialAd"}}));

TEST_F(HandlerTest, TheCallbackHandedOnIsTheOneThatPays) {
  provider.ShowRewardedAdsBoth(reward());
  provider.ShowRewardedAdsBoth(reward());
  ASSERT_EQ(provider.rewards.size(), 2u);
  provider.rewards[0]();
  provider.rewards[1]();
  EXPECT_EQ(rewardee.paid, 2);
}

TEST_F(HandlerTest, ShowRewardVideoPaysOnlyADebugLine) {
  provider.ShowRewardVideo();
  ASSERT_EQ(provider.calls, std::vector<std::string>{"ShowRewardedVideo"});
  EXPECT_FALSE(h.logged("RewardGiven"));
  provider.pay_last_reward();
  EXPECT_TRUE(h.logged("RewardGiven"));
}

TEST_F(HandlerTest, TheActiveProviderIsTheFirstEnabledOneOnAnActiveObject) {
  auto& hidden = h.object("Hidden");
  auto& second = hidden.add<RecordingProvider>();
  EXPECT_EQ(Handler::active(h.world), &provider);
  provider.set_enabled(false);
  EXPECT_EQ(Handler::active(h.world), &second);
  // The second provider is still enabled here; its inactive object alone rules it out, which
  // leaves no candidate and a null result.
  hidden.set_active(false);
  EXPECT_EQ(Handler::active(h.world), nullptr);
}

TEST_F(HandlerTest, ShowIntArmsTheOverlayAndStoresItsFollowUp) {
  auto& overlay = h.object("LoadingOverlay");
  auto& loading = overlay.add<LoadingAds>();
  overlay.set_active(false);
  provider.Loading = overlay.ref();
  provider.ShowInt(reward(), true);
  EXPECT_TRUE(overlay.active_self());
  EXPECT_TRUE(loading.IsTimeScaled);
  // No frame has been stepped, so the overlay's own sequence has not run the follow-up. The single
  // payment comes from the call below.
  ASSERT_TRUE(static_cast<bool>(LoadingAds::Notify(h.world)));
  LoadingAds::Notify(h.world)();
  EXPECT_EQ(rewardee.paid, 1);
}

TEST_F(HandlerTest, ShowIntWithoutAnOverlayOrItsLoadingBehaviourDoesNothing) {
  provider.ShowInt(reward(), false);
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(h.world)));
  auto& bare = h.object("Bare");
  bare.set_active(false);
  // The second attempt has an overlay object but no LoadingAds on it; it must stay hidden, since
  // nothing would hide it again.
  provider.Loading = bare.ref();
  provider.ShowInt(reward(), false);
  EXPECT_FALSE(bare.active_self());
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(h.world)));
}

}  // namespace
