// The ad manager's start-up: which adapters let AdMob serve, what is loaded at
// once, and which record of unit ids is used.
#include <gtest/gtest.h>

#include "tests/ads/admob_world.h"

namespace {

using admob_testing::AdmobWorld;
using sdk::AdapterState;

// Every ready adapter of a known name triggers its own start-up pass, so two of them double the
// banner requests. The rewarded formats are guarded by their loading status and stay at one.
TEST(AdmobStartUp, TwoReadyAdaptersAskForTheStartUpLoadsTwiceAndTheRewardedOnesOnce) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.adapters = {{"sandbox.ads.MobileAds", AdapterState::ready}, {"mediation.ExampleClass", AdapterState::ready}};
  AdmobWorld w(profile);
  EXPECT_EQ(w.count_analytics("AdmobInitializing"), 1);
  EXPECT_EQ(w.count_analytics("AdmobInitialized"), 2);
  EXPECT_EQ(w.count_analytics("Admob_MB_LoadRequest_M_Ecpm"), 2);
  EXPECT_EQ(w.count_ad("admob banner prod/b1/tier-medium create"), 2);
  EXPECT_EQ(w.count_ad("admob banner prod/b2/tier-medium create"), 2);
  // The second pass finds both rewarded formats loading.
  EXPECT_EQ(w.count_analytics("Admob_rAd_LoadRequest_H_Ecpm"), 1);
  EXPECT_EQ(w.count_analytics("Admob_riAd_LoadRequest_H_Ecpm"), 1);
  // Start-up leaves the interstitial alone; it is loaded only when the game asks for it.
  EXPECT_EQ(w.count_analytics("Admob_iAd_LoadRequest_H_Ecpm"), 0);
  EXPECT_TRUE(w.manager->IsRewardedAdReady());
  EXPECT_TRUE(w.manager->IsRewardedInterstitialAdReady());
  EXPECT_TRUE(w.manager->IsMediumBannerReady());
}

// A case serves only if both the name is known and the state is ready; the table breaks each
// condition once.
struct AdapterCase {
  const char* name;
  AdapterState state;
  bool serves;
};

TEST(AdmobStartUp, OnlyAReadyAdapterOfAKnownNameLetsTheManagerLoad) {
  for (const AdapterCase& c : {AdapterCase{"sandbox.ads.MobileAds", AdapterState::ready, true},
                               AdapterCase{"a.ExampleClass", AdapterState::ready, true},
                               AdapterCase{"sandbox.ads.MobileAds", AdapterState::not_ready, false},
                               AdapterCase{"other.Network", AdapterState::ready, false}}) {
    sdk::AdsProfile profile = sdk::profile_named("fill");
    profile.adapters = {{c.name, c.state}};
    AdmobWorld w(profile);
    // The interstitial needs this request, while the rewarded video checked below is loaded by
    // start-up itself, so both routes to a load are covered.
    w.manager->LoadInterstitialAd();
    w.run_for(1.2);
    EXPECT_EQ(w.manager->IsInterstitialAdReady(), c.serves) << c.name;
    EXPECT_EQ(w.manager->IsRewardedAdReady(), c.serves) << c.name;
    // The analytics event follows the state alone: the ready other.Network is counted as
    // initialised although it lets nothing load.
    EXPECT_EQ(w.count_analytics("AdmobInitialized"), c.state == AdapterState::ready ? 1 : 0) << c.name;
  }
}

// The production, iOS and test records carry different prefixes, so the prefix in an ad event
// tells which record the manager picked.
TEST(AdmobStartUp, TestModeUsesTheTestRecordAndStartsVexaInTestMode) {
  for (const bool test_mode : {false, true}) {
    AdmobWorld w(sdk::profile_named("fill"), test_mode);
    const std::string prefix = test_mode ? "test" : "prod";
    EXPECT_TRUE(w.saw("admob rewarded " + prefix + "/rv load"));
    // Starting Vexa has no ad format and no unit, and those two empty fields leave three spaces
    // between the network and the action.
    EXPECT_TRUE(w.saw(std::string("vexa   ") + (test_mode ? "initialise_test_mode" : "initialise")));
    for (const std::string& e : w.ad_events()) EXPECT_EQ(e.find("ios"), std::string::npos) << e;
  }
}

TEST(AdmobStartUp, NothingLoadsWithoutANetwork) {
  AdmobWorld w(sdk::profile_named("offline"));
  w.manager->LoadInterstitialAd();
  w.step();
  // Initialisation still completes, so the missing loads below are not caused by an adapter that
  // never became ready.
  EXPECT_EQ(w.count_analytics("AdmobInitialized"), 1);
  EXPECT_FALSE(w.saw("admob rewarded prod/rv load"));
  EXPECT_FALSE(w.saw("admob interstitial prod/int load"));
  EXPECT_FALSE(w.saw("admob banner prod/b1/tier-medium create"));
}

TEST(AdmobStartUp, TheSwitchOfDebugLinesIsTheManagersAtCreation) {
  AdmobWorld w(sdk::profile_named("fill"));
  EXPECT_TRUE(w.logged("QX >> Admob_rAd_LoadRequest_H_Ecpm"));
  // Logs set to true would silence the lines. AdmobWorld creates its manager with DisableDebugLogs
  // false, and that value is expected here.
  EXPECT_FALSE(AdEventLog::of(w.world).Logs);
}

}  // namespace
