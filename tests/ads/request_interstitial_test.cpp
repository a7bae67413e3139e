#include "ads/adsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ads/interstitial_overlay.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;
using Overlay = testing_support::InterstitialOverlay;

// A request made now shows the overlay in front of the game and counts its
// seconds in game time: behind a game that stands still it waits with the game.
struct NowCase {
  const char* name;
  bool overlay;
  double time_scale;
  bool shown_4_seconds_on;
};

class RequestNow : public ::testing::TestWithParam<NowCase> {
 protected:
  void SetUp() override {
    if (GetParam().overlay) overlay = std::make_unique<Overlay>(h);
    h.step();
    h.world.set_time_scale(GetParam().time_scale);
  }

  Harness h;
  std::unique_ptr<Overlay> overlay;
};

TEST_P(RequestNow, ShowsTheOverlayForThreeSecondsOfGameTime) {
  EXPECT_NO_THROW(request_interstitial(h.world));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
  if (!overlay) return;
  EXPECT_TRUE(overlay->shown());
  h.step(240);
  EXPECT_EQ(overlay->shown(), GetParam().shown_4_seconds_on);
  EXPECT_EQ(overlay->hidden(), !GetParam().shown_4_seconds_on);
}

INSTANTIATE_TEST_SUITE_P(Worlds, RequestNow,
                         ::testing::Values(NowCase{"OverlayBehindARunningGame", true, 1, false},
                                           NowCase{"OverlayWhileGameTimeStands", true, 0, true},
                                           NowCase{"NoOverlayInTheWorld", false, 1, false}),
                         testing_support::CaseName{});

}  // namespace
