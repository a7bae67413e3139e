// Ending the ad networks while AdMob's callback thread still has reports to
// deliver, as when the game quits or starts over in the middle of a show: loads,
// start-up, every full-screen and banner notification and rewards are in
// flight, and the world goes (or the networks are made anew) at a different
// frame each round. The thread is stopped before anything it reaches goes, so
// the sanitised runs find nothing freed under it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdmobAdsManager.h"
#include "ads/appOpenManager.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"
#include "tests/ads/admob_world.h"

namespace {

constexpr int kRounds = 1000;
constexpr double kDt = 0.004;

// Everything quick, so that many reports are under way at any frame; every
// fourth unit fails to load and every third format fails to show, in turn.
sdk::AdsProfile busy_profile(int round) {
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.init_seconds = 0.002;
  int format_number = 0;
  for (auto& [format, plan] : profile.admob) {
    plan.load_seconds = 0.003;
    plan.show_seconds = 0.012;
    plan.fills = (round + format_number) % 4 != 0;
    plan.shows = (round + format_number) % 3 != 0;
    ++format_number;
  }
  return profile;
}

// What the trace showed outlives the world, which may still trace as it ends.
struct Round {
  std::set<std::string> delivered;  // the AdMob reports that reached the game
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  AdmobAdsManager* ads = nullptr;
  appOpenManager* app_open = nullptr;
  admob_testing::Shop* shop = nullptr;

  explicit Round(const sdk::AdsProfile& profile) {
    world->trace().subscribe([this](const engine::TraceEvent& e) {
      if (e.kind == "ad" && e.text("network") == "admob") delivered.insert(e.text("event"));
    });
    world->service<sdk::AdSdks>().configure(profile, "", sdk::Delivery::free_running);
    world->build([&] {
      ads = &world->create_object("AdsProvider").add<AdmobAdsManager>();
      ads->AndroidAdmob_ID = admob_testing::test_ids("prod");
      app_open = &world->create_object("AppOpen").add<appOpenManager>();
      app_open->Admob_App_Open = "prod/app-open";
      shop = &world->create_object("Shop").add<admob_testing::Shop>();
    });
  }

  // One frame of a player who takes every ad there is and clicks some.
  void play(int frame) {
    auto& sdks = world->service<sdk::AdSdks>();
    if (sdks.game_frozen()) {
      if (frame % 2 == 0) sdks.click_shown_ad();
    } else if (ads->IsInterstitialAdReady()) {
      ads->ShowInterstitialAd();
    } else if (ads->IsRewardedAdReady() || ads->IsRewardedInterstitialAdReady()) {
      ads->ShowRewardedAdsBoth(shop->towel_reward());
    } else {
      ads->LoadInterstitialAd();
      app_open->ShowAdIfAvailable();
    }
    if (frame % 3 == 0) ads->Show_SmallBanner1();
    if (frame % 4 == 0) ads->ShowMediumBanner(ScreenAnchor::Center);
    if (frame % 5 == 0) ads->Hide_SmallBanner1Event();
    world->step(kDt);
    std::this_thread::yield();
  }
};

TEST(AdmobShutdownThreads, EndingTheNetworksWithReportsInFlightFreesNothingTheCallbackThreadReaches) {
  std::set<std::string> delivered;
  for (int round = 0; round < kRounds; ++round) {
    const sdk::AdsProfile profile = busy_profile(round);
    Round r(profile);
    const int frames = 1 + round % 37;
    for (int frame = 0; frame < frames; ++frame) r.play(frame);
    if (round % 2 == 1) {
      // Starting over: the old networks go while the world and its managers stay.
      r.world->service<sdk::AdSdks>().configure(profile, "", sdk::Delivery::free_running);
      r.play(frames);
    }
    r.world.reset();
    delivered.insert(r.delivered.begin(), r.delivered.end());
  }
  // The rounds did end with every kind of report under way at some point.
  for (const char* kind : {"initialised", "loaded", "load_failed", "opened", "impression", "paid", "clicked", "reward",
                           "closed", "show_failed", "run_in_next_frame"})
    EXPECT_TRUE(delivered.count(kind)) << kind;
}

}  // namespace
