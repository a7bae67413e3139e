/*
 * Checks the small scene components that turn showing an object or pressing a button into ad
 * requests. With a RecordingProvider in the world the tests compare its exact call list; without
 * one they expect silence, read from an empty log. The last group goes through the interstitial
 * overlay instead of a provider and looks at whether its canvas and ad object are shown.
 */
#include <gtest/gtest.h>

#include "ads/BigBannerCalling.h"
#include "ads/RequestingAdmobInterstitialAd.h"
#include "ads/adCallonPattern.h"
#include "ads/callingAdsFun.h"
#include "ads/showAD.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/ads/recording_provider.h"
#include "tests/support/harness.h"

using testing_support::Harness;
using testing_support::RecordingProvider;
using Calls = std::vector<std::string>;

namespace {

struct PlacementTest : ::testing::Test {
  // Not part of the fixture's set-up, because several tests need a world without a provider. It
  // has to be called before the component under test makes its request.
  RecordingProvider& add_provider() { return h.object("Provider").add<RecordingProvider>(); }
  Harness h;
};

TEST_F(PlacementTest, BigBannerShowsTheMediumBannerAtTheCentreWhileItsObjectIsShown) {
  auto& provider = add_provider();
  auto& panel = h.object("Panel");
  // The panel is already active, so adding the component counts as showing it and the banner is
  // requested at once.
  panel.add<BigBannerCalling>();
  panel.set_active(false);
  EXPECT_EQ(provider.calls, (Calls{"ShowMediumBanner", "HideMediumBannerEvent"}));
  EXPECT_EQ(provider.anchors, std::vector<ScreenAnchor>{ScreenAnchor::Center});
}

TEST_F(PlacementTest, CallingAdsFunLoadsOnShowAndShowsOnHide) {
  auto& provider = add_provider();
  auto& overlay = h.object("Ads");
  overlay.add<callingAdsFun>();
  EXPECT_EQ(provider.calls, Calls{"LoadInterstitialAd"});
  overlay.set_active(false);
  EXPECT_EQ(provider.calls, (Calls{"LoadInterstitialAd", "ShowInterstitialAd"}));
}

// The action is a pointer to a member function, which lets one test body press any of the buttons;
// the name is there for the failure message.
struct ShowAdCase {
  const char* action;
  void (showAD::*call)();
  Calls expected;
};

class ShowAdActions : public PlacementTest, public ::testing::WithParamInterface<ShowAdCase> {};

TEST_P(ShowAdActions, EachActionMakesItsRequest) {
  auto& provider = add_provider();
  auto& buttons = h.object("AdButtons").add<showAD>();
  (buttons.*GetParam().call)();
  EXPECT_EQ(provider.calls, GetParam().expected) << GetParam().action;
}

TEST_P(ShowAdActions, WithoutAProviderNothingHappensAndNothingIsLogged) {
  auto& buttons = h.object("AdButtons").add<showAD>();
  (buttons.*GetParam().call)();
  EXPECT_TRUE(h.log.empty()) << GetParam().action;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ShowAdActions,
    ::testing::Values(ShowAdCase{"showBanner", &showAD::showBanner, {"Show_SmallBanner1", "Show_SmallBanner2"}},
                      ShowAdCase{"loadInter", &showAD::loadInter, {"LoadInterstitialAd"}},
                      ShowAdCase{"showInt", &showAD::showInt, {"ShowInterstitialAd"}},
                      ShowAdCase{"showReward", &showAD::showReward, {"ShowRewardedVideo"}},
                      ShowAdCase{"bigBanner", &showAD::bigBanner, {"ShowMediumBanner"}}));

TEST_F(PlacementTest, TheRewardOfShowAdShowsItsRewardObject) {
  auto& provider = add_provider();
  auto& prize = h.object("Prize");
  prize.set_active(false);
  auto& buttons = h.object("AdButtons").add<showAD>();
  buttons.reward = prize.ref();
  buttons.showReward();
  // Asking for the ad must not give the prize yet. It appears when the recorded callback is run,
  // as it would be after a watched ad.
  EXPECT_FALSE(prize.active_self());
  provider.pay_last_reward();
  EXPECT_TRUE(prize.active_self());
}

TEST_F(PlacementTest, WithoutAProviderBannerAndAdObjectsDoNothing) {
  auto& panel = h.object("Panel");
  panel.add<BigBannerCalling>();
  panel.add<callingAdsFun>();
  // Adding the two components and then hiding the panel runs both their show and hide sides with
  // no provider to ask.
  panel.set_active(false);
  EXPECT_TRUE(h.log.empty());
}

// The helpers share no common call, so each case brings a function that adds its component and
// triggers it. The lambdas capture nothing and therefore convert to plain function pointers.
struct OverlayRequestCase {
  const char* helper;
  void (*request)(engine::GameObject&);
};

class OverlayRequests : public PlacementTest, public ::testing::WithParamInterface<OverlayRequestCase> {};

TEST_P(OverlayRequests, ShowTheOverlayWhenItIsRegistered) {
  const testing_support::InterstitialOverlay overlay(h);
  // Gives the overlay's manager a frame to register itself before the button's request looks for
  // it.
  h.step();
  GetParam().request(h.object("Button"));
  EXPECT_TRUE(overlay.shown()) << GetParam().helper;
}

TEST_P(OverlayRequests, AreSkippedWithoutAnOverlay) {
  GetParam().request(h.object("Button"));
  EXPECT_TRUE(h.log.empty()) << GetParam().helper;
}

INSTANTIATE_TEST_SUITE_P(Helpers, OverlayRequests,
                         ::testing::Values(OverlayRequestCase{"RequestingAdmobInterstitialAd",
                                                              [](engine::GameObject& o) {
                                                                o.add<RequestingAdmobInterstitialAd>().ShowAds();
                                                              }},
                                           OverlayRequestCase{"adCallonPattern", [](engine::GameObject& o) {
                                                                o.add<adCallonPattern>().showAds();
                                                              }}));

}  // namespace
