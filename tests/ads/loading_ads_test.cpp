/*
 * Checks the timed sequence that starts when the loading overlay is shown, counted in frames at 60
 * a second. ShowInt stores the follow-up and shows the overlay; LoadingAds then asks the provider
 * for the interstitial, runs the follow-up and hides the overlay. The provider counts requests and
 * FollowUp notes the frame of each run.
 */
#include <gtest/gtest.h>

#include "ads/LoadingAds.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/harness.h"

using testing_support::Harness;
using testing_support::RecordingProvider;

namespace {

struct FollowUp : engine::Component {
  std::vector<std::uint64_t> frames;
  void run() { frames.push_back(world().time().frame); }
};

struct LoadingAdsTest : ::testing::Test {
  LoadingAdsTest()
      : provider(h.object("Provider").add<RecordingProvider>()),
        follow_up(h.object("Game").add<FollowUp>()),
        overlay(h.object("LoadingOverlay")) {
    // Hidden before LoadingAds is added, so that the sequence waits for ShowInt to show the
    // overlay.
    overlay.set_active(false);
    loading = &overlay.add<LoadingAds>();
    loading->handler = provider.self<Handler>();
    provider.Loading = overlay.ref();
  }
  void show(bool time_scaled) {
    provider.ShowInt(RewardUserDelegate::bind(follow_up, &FollowUp::run, "run"), time_scaled);
  }
  // The first frame at which the overlay is found hidden.
  std::uint64_t frame_overlay_hides() {
    // The limit of 120 frames, 2 s, turns an overlay that stays up into a wrong frame number
    // instead of an endless loop.
    for (int i = 0; i < 120 && overlay.active_self(); ++i) h.step();
    return h.world.time().frame;
  }

  Harness h;
  RecordingProvider& provider;
  FollowUp& follow_up;
  engine::GameObject& overlay;
  LoadingAds* loading = nullptr;
};

struct TimingCase {
  bool time_scaled;
  std::uint64_t hidden_on_frame;  // at 60 frames a second
};

class LoadingAdsTiming : public LoadingAdsTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LoadingAdsTiming, ShowsTheInterstitialAt0_2sRunsTheFollowUpAt0_3sAndHides) {
  show(GetParam().time_scaled);
  // Eleven frames are about 0.183 s, just short of the request; the twelfth reaches 0.2 s.
  h.step(11);
  EXPECT_EQ(provider.count("ShowInterstitialAd"), 0);
  h.step();  // 0.2 s
  EXPECT_EQ(provider.count("ShowInterstitialAd"), 1);
  EXPECT_EQ(frame_overlay_hides(), GetParam().hidden_on_frame);
  EXPECT_EQ(follow_up.frames, std::vector<std::uint64_t>{18});
  EXPECT_EQ(provider.count("ShowInterstitialAd"), 1);
}

// Frame 18 is 0.3 s, the same frame as the follow-up; frame 24 is 0.4 s, 0.1 s after it.
INSTANTIATE_TEST_SUITE_P(Modes, LoadingAdsTiming, ::testing::Values(TimingCase{true, 18}, TimingCase{false, 24}));

TEST_F(LoadingAdsTest, TheFollowUpIsKeptAndRunsAgainOnTheNextSequence) {
  show(false);
  h.run_for(0.5);
  // Shown directly, without another ShowInt, so the second run depends on the follow-up stored by
  // the first.
  overlay.set_active(true);
  h.run_for(0.5);
  EXPECT_EQ(follow_up.frames.size(), 2u);
  EXPECT_EQ(provider.count("ShowInterstitialAd"), 2);
}

TEST_F(LoadingAdsTest, WithoutAProviderTheSequenceStillHidesAndFollowsUp) {
  loading->handler = {};
  show(true);
  h.run_for(0.5);
  EXPECT_FALSE(overlay.active_self());
  EXPECT_EQ(follow_up.frames.size(), 1u);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

}  // namespace
