#include "ads/Handler.h"

#include <gtest/gtest.h>

#include "ads/LoadingAds.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/case_name.h"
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

  Harness h;
  RecordingProvider& provider;
  Rewardee& rewardee;
};

struct AlternationCase {
  int requests;
  std::vector<std::string> expected;
};

class RewardedAlternation : public HandlerTest, public ::testing::WithParamInterface<AlternationCase> {};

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
  ASSERT_TRUE(static_cast<bool>(LoadingAds::Notify(h.world)));
  LoadingAds::Notify(h.world)();
  EXPECT_EQ(rewardee.paid, 1);
}

TEST_F(HandlerTest, ShowIntWithoutAnOverlayOrItsLoadingBehaviourDoesNothing) {
  provider.ShowInt(reward(), false);
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(h.world)));
  auto& bare = h.object("Bare");
  bare.set_active(false);
  provider.Loading = bare.ref();
  provider.ShowInt(reward(), false);
  EXPECT_FALSE(bare.active_self());
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(h.world)));
}

}  // namespace

namespace {

// A provider whose two rewarded formats are ready as the case says.
class RewardedReadiness : public RecordingProvider {
 public:
  bool video = false;
  bool rewarded_interstitial = false;
  bool IsRewardedAdReady() override { return video; }
  bool IsRewardedInterstitialAdReady() override { return rewarded_interstitial; }
};

struct RequestReadyCase {
  const char* name;
  int requests_before;
  bool video;
  bool rewarded_interstitial;
  bool ready;
};

class RewardedRequestReadiness : public ::testing::TestWithParam<RequestReadyCase> {};

TEST_P(RewardedRequestReadiness, AnswersForTheFormatWhoseTurnItIsAndLeavesTheTurnAlone) {
  const RequestReadyCase& c = GetParam();
  Harness h;
  auto& provider = h.object("Provider").add<RewardedReadiness>();
  provider.video = c.video;
  provider.rewarded_interstitial = c.rewarded_interstitial;
  for (int i = 0; i < c.requests_before; ++i) provider.ShowRewardedAdsBoth({});
  EXPECT_EQ(provider.IsRewardedRequestReady(), c.ready);
  EXPECT_EQ(provider.IsRewardedRequestReady(), c.ready);

  provider.calls.clear();
  provider.ShowRewardedAdsBoth({});
  EXPECT_EQ(provider.calls.back(), c.requests_before % 2 == 0 ? "ShowRewardedVideo" : "ShowRewardedInterstitialAd");
}

INSTANTIATE_TEST_SUITE_P(
    Turns, RewardedRequestReadiness,
    ::testing::Values(RequestReadyCase{"video_turn_video_ready", 0, true, false, true},
                      RequestReadyCase{"video_turn_only_interstitial_ready", 0, false, true, false},
                      RequestReadyCase{"video_turn_both_ready", 0, true, true, true},
                      RequestReadyCase{"interstitial_turn_interstitial_ready", 1, false, true, true},
                      RequestReadyCase{"interstitial_turn_only_video_ready", 1, true, false, false},
                      RequestReadyCase{"video_turn_again_nothing_ready", 2, false, false, false},
                      RequestReadyCase{"video_turn_again_video_ready", 2, true, false, true}),
    testing_support::CaseName{});

}  // namespace
