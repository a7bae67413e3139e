// A world with the sandbox ad networks of one profile and the ad manager on a
// persistent object, its debug lines switched on, stepped with the fixed time
// step; and a shop whose reward callbacks count what they unlocked.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdmobAdsManager.h"
#include "ads/appOpenManager.h"
#include "tests/platform/sdk/sdk_world.h"

namespace admob_testing {

inline ADMobID test_ids(const std::string& prefix) {
  return {.VexaId = prefix + "-game",
          .Vexa_Interstitial_ID = "Interstitial_Test",
          .Vexa_RewardedVideo = "Rewarded_Test",
          .AdmobAPPID = prefix + "~app",
          .Intersitial = prefix + "/int",
          .SmallBanner_1_Medium_Ecpm = prefix + "/b1/tier-medium",
          .Small_banners_1_Low_Ecpm = prefix + "/b1/tier-low",
          .SmallBanner_2_Medium_Ecpm = prefix + "/b2/tier-medium",
          .Small_banners_2_Low_Ecpm = prefix + "/b2/tier-low",
          .MediumBanner_Medium_Ecpm = prefix + "/mb/tier-medium",
          .MediumBanner_Low_Ecpm = prefix + "/mb/tier-low",
          .RewardedVideo = prefix + "/rv",
          .RewardedInt = prefix + "/ri"};
}

// Counts the unlocks its reward callbacks make.
struct Shop : engine::Component {
  std::vector<std::string> unlocked;
  void towel() { unlocked.push_back("towel"); }
  void colour() { unlocked.push_back("colour"); }
  RewardUserDelegate towel_reward() { return RewardUserDelegate::bind(*this, &Shop::towel, "towel"); }
  RewardUserDelegate colour_reward() { return RewardUserDelegate::bind(*this, &Shop::colour, "colour"); }
};

// Asks for the app-open ad once for each one loaded, as the splash would, while
// the game runs. (A second request before the impression arrives would show the
// same ad object twice.) `asked` counts the requests so far.
inline void ask_once_per_loaded_app_open(sdk_testing::SdkWorld& w, appOpenManager& app_open, int& asked) {
  if (w.sdks.game_frozen() || asked >= w.count_lines("App open ad loaded")) return;
  app_open.ShowAdIfAvailable();
  ++asked;
}

struct AdmobWorld : sdk_testing::SdkWorld {
  // Started and past AdMob's start-up with its loads done, unless `settle` is false.
  explicit AdmobWorld(const sdk::AdsProfile& profile, bool test_mode = false, bool settle = true)
      : SdkWorld(profile) {
    world.build([&] {
      manager = &world.create_object("AdsProvider").add<AdmobAdsManager>();
      manager->DisableDebugLogs = false;
      manager->EnableTestModeAds = test_mode;
      manager->AndroidAdmob_ID = test_ids("prod");
      manager->IosAndroid_ID = test_ids("ios");
      manager->TestAdmob_ID = test_ids("test");
      shop = &world.create_object("Shop").add<Shop>();
    });
    if (settle) run_for(2);
  }

  // The analytics events sent so far, in order.
  std::vector<std::string> analytics() const {
    std::vector<std::string> out;
    for (const auto& e : events("analytics")) out.push_back(e.text("name"));
    return out;
  }
  int count_analytics(const std::string& name) const {
    const auto all = analytics();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
  }
  int count_ad(const std::string& ad_event) const {
    const auto all = ad_events();
    return static_cast<int>(std::count(all.begin(), all.end(), ad_event));
  }
  AdmobAdsManager::Sources& sources() { return AdmobAdsManager::sources(world); }
  // Steps until the full-screen ad now showing has closed and its reports are in.
  void run_until_closed() {
    while (sdks.game_frozen()) step();
    step(2);
  }

  AdmobAdsManager* manager = nullptr;
  Shop* shop = nullptr;
};

}  // namespace admob_testing
