/*
 * Checks how Handler turns the game's ad requests into calls on a provider, with RecordingProvider
 * standing in for the ad network. A test makes a request, reads the noted call names and, where a
 * reward matters, runs the kept callback itself, so that asking for an ad and being paid for it
 * are seen apart. The rewarded tests follow the turn that passes between the two formats and the
 * readiness that can overrule it. The overlay tests follow ShowInt, which hands its callback to
 * LoadingAds, where Notify gives it back for the world.
 */
#include "ads/Handler.h"

#include <gtest/gtest.h>

#include "ads/LoadingAds.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using testing_support::Harness;
using testing_support::RecordingProvider;

namespace {

// Counts payments instead of setting a flag, so a callback that is lost or runs twice shows in the
// number.
struct Rewardee : engine::Component {
  int paid = 0;
  void pay() { ++paid; }
};

struct HandlerTest : ::testing::Test {
  // The references are taken from objects made in h, so h has to stay declared before them:
  // members are initialised in the order of their declaration, not of this list.
  HandlerTest() : provider(h.object("Provider").add<RecordingProvider>()), rewardee(h.object("Shop").add<Rewardee>()) {}
  RewardUserDelegate reward() { return RewardUserDelegate::bind(rewardee, &Rewardee::pay, "pay"); }

  Harness h;
  RecordingProvider& provider;
  Rewardee& rewardee;
};

// A provider whose two rewarded formats are ready as the test says.
class RewardedReadiness : public RecordingProvider {
 public:
  bool video = false;
  bool rewarded_interstitial = false;
  bool IsRewardedAdReady() override { return video; }
  bool IsRewardedInterstitialAdReady() override { return rewarded_interstitial; }
};

TEST(RewardedAlternation, TwoReadyFormatsTakeTurns) {
  Harness h;
  auto& provider = h.object("Provider").add<RewardedReadiness>();
  provider.video = provider.rewarded_interstitial = true;
  // The empty delegate will do because nothing here runs it. Four requests make two full rounds,
  // which shows the turn coming back to the video.
  for (int i = 0; i < 4; ++i) provider.ShowRewardedAdsBoth({});
  EXPECT_EQ(provider.calls, (std::vector<std::string>{"ShowRewardedVideo", "ShowRewardedInterstitialAd",
                                                      "ShowRewardedVideo", "ShowRewardedInterstitialAd"}));
}

TEST_F(HandlerTest, TheCallbackHandedOnIsTheOneThatPays) {
  provider.ShowRewardedAdsBoth(reward());
  provider.ShowRewardedAdsBoth(reward());
  ASSERT_EQ(provider.rewards.size(), 2u);
  // The provider has only stored the callbacks so far and paid is still 0; the count of 2 comes
  // from these two calls.
  provider.rewards[0]();
  provider.rewards[1]();
  EXPECT_EQ(rewardee.paid, 2);
}

TEST_F(HandlerTest, ShowRewardVideoPaysOnlyADebugLine) {
  provider.ShowRewardVideo();
  ASSERT_EQ(provider.calls, std::vector<std::string>{"ShowRewardedVideo"});
  // Showing the video must not log the line by itself; it appears once the kept callback is run.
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
  // The component on this object stays enabled; its inactive object alone rules it out.
  hidden.set_active(false);
  EXPECT_EQ(Handler::active(h.world), nullptr);
}

TEST_F(HandlerTest, ShowIntArmsTheOverlayAndStoresItsFollowUp) {
  auto& overlay = h.object("LoadingOverlay");
  auto& loading = overlay.add<LoadingAds>();
  // Hidden beforehand, so that finding it active afterwards proves ShowInt did it.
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
  // Loading now names an object, but one without LoadingAds: it must stay hidden and no callback
  // may be stored.
  bare.set_active(false);
  provider.Loading = bare.ref();
  provider.ShowInt(reward(), false);
  EXPECT_FALSE(bare.active_self());
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(h.world)));
}

}  // namespace

namespace {

// Whatever the turn, a request shows a format that is ready; the turn only
// chooses between two ready ones, and with neither ready the format whose turn
// it is asks for its next ad.
struct RequestReadyCase {
  const char* name;
  bool interstitial_turn;
  bool video;
  bool rewarded_interstitial;
  // True when at least one of the two formats is ready, whoever has the turn.
  bool ready;
  const char* shows;
};

class RewardedRequestReadiness : public ::testing::TestWithParam<RequestReadyCase> {};

TEST_P(RewardedRequestReadiness, ShowsAReadyFormatWhateverTheTurn) {
  const RequestReadyCase& c = GetParam();
  Harness h;
  auto& provider = h.object("Provider").add<RewardedReadiness>();
  // The turn cannot be set directly. With both formats ready one request goes to the video and
  // leaves the turn with the interstitial; the readiness under test is set after that.
  provider.video = provider.rewarded_interstitial = true;
  if (c.interstitial_turn) provider.ShowRewardedAdsBoth({});
  provider.video = c.video;
  provider.rewarded_interstitial = c.rewarded_interstitial;
  EXPECT_EQ(provider.IsRewardedRequestReady(), c.ready);
  EXPECT_EQ(provider.IsRewardedRequestReady(), c.ready) << "asking leaves the turn alone";

  // Drops the request that moved the turn, which would otherwise be the first entry compared.
  provider.calls.clear();
  provider.ShowRewardedAdsBoth({});
  EXPECT_EQ(provider.calls, std::vector<std::string>{c.shows});
}

// These must match the names RecordingProvider notes, letter for letter.
constexpr const char* kVideo = "ShowRewardedVideo";
constexpr const char* kRewardedInterstitial = "ShowRewardedInterstitialAd";

INSTANTIATE_TEST_SUITE_P(
    Turns, RewardedRequestReadiness,
    ::testing::Values(RequestReadyCase{"video_turn_video_ready", false, true, false, true, kVideo},
                      RequestReadyCase{"video_turn_only_interstitial_ready", false, false, true, true,
                                       kRewardedInterstitial},
                      RequestReadyCase{"video_turn_both_ready", false, true, true, true, kVideo},
                      RequestReadyCase{"interstitial_turn_interstitial_ready", true, false, true, true,
                                       kRewardedInterstitial},
                      RequestReadyCase{"interstitial_turn_only_video_ready", true, true, false, true, kVideo},
                      RequestReadyCase{"interstitial_turn_both_ready", true, true, true, true, kRewardedInterstitial},
                      RequestReadyCase{"video_turn_nothing_ready", false, false, false, false, kVideo},
                      RequestReadyCase{"interstitial_turn_nothing_ready", true, false, false, false,
                                       kRewardedInterstitial}),
    testing_support::CaseName{});

}  // namespace
