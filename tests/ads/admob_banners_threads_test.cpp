// The banners and the app-open ad with AdMob delivering on its own thread while
// the frames run, as on a phone: shown banners refresh and report there, the
// app-open ad loads, opens and closes there, and meanwhile the game shows and
// hides the banners every few frames. Every report still reaches the managers
// on the frame thread; no banner loses its tier or its ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ads/appOpenManager.h"
#include "platform/engine/object.h"
#include "tests/ads/admob_world.h"

namespace {

TEST(AdmobBannersThreads, RefreshesAndAppOpenReportsArriveWhileTheGameShowsAndHidesBanners) {
  constexpr int kRefreshesEach = 30;
  constexpr int kAppOpenCycles = 10;
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.init_seconds = 0.01;
  sdk::AdPlan& banner = profile.admob[sdk::AdFormat::banner];
  banner.load_seconds = 0.005;
  banner.show_seconds = 0.02;  // a shown banner refreshes this often
  sdk::AdPlan& app_open = profile.admob[sdk::AdFormat::app_open];
  app_open.load_seconds = 0.02;
  app_open.show_seconds = 0.05;
  sdk_testing::SdkWorld w(profile, "", sdk::Delivery::free_running);
  AdmobAdsManager* ads = nullptr;
  appOpenManager* app_open_ads = nullptr;
  w.world.build([&] {
    ads = &w.world.create_object("AdsProvider").add<AdmobAdsManager>();
    ads->DisableDebugLogs = false;
    ads->AndroidAdmob_ID = admob_testing::test_ids("prod");
    app_open_ads = &w.world.create_object("AppOpen").add<appOpenManager>();
    app_open_ads->Admob_App_Open = "prod/app-open";
  });
  const auto refreshes = [&](const std::string& unit) {
    const auto all = w.ad_events();
    return static_cast<int>(std::count(all.begin(), all.end(), "admob banner " + unit + " refresh"));
  };
  const auto done = [&] {
    return refreshes("prod/b1/tier-medium") >= kRefreshesEach && refreshes("prod/b2/tier-medium") >= kRefreshesEach &&
           refreshes("prod/mb/tier-medium") >= kRefreshesEach && w.count_lines("Closed app open ad") >= kAppOpenCycles;
  };

  long frames = 0;
  int asked = 0;
  while (!done() && frames < 400000) {
    // The menus show the small banners and hide them again, the loading scene the
    // medium one, each on its own rhythm, so shows and hides cross the reports.
    if (frames % 3 == 0) ads->Show_SmallBanner1();
    if (frames % 3 == 2) ads->Hide_SmallBanner1Event();
    if (frames % 5 == 0) ads->Show_SmallBanner2();
    if (frames % 5 == 4) ads->Hide_SmallBanner2Event();
    if (frames % 4 == 0) ads->ShowMediumBanner(ScreenAnchor::Center);
    if (frames % 4 == 3) ads->HideMediumBannerEvent();
    admob_testing::ask_once_per_loaded_app_open(w, *app_open_ads, asked);
    w.step(1, 0.01);
    ++frames;
    std::this_thread::yield();
  }
  w.sdks.configure(profile, "");  // stops the callback thread
  w.step();

  EXPECT_TRUE(done()) << frames << " frames";
  const AdmobAdsManager::Sources& source = AdmobAdsManager::sources(w.world);
  EXPECT_TRUE(source.FirstBanner_Medium_Ecpm && source.SecondBanner_Medium_Ecpm && source.MediumBanner_Medium_Ecpm);
  EXPECT_TRUE(ads->IsSmallFirstBannerReady() && ads->IsSecondBannerReady() && ads->IsMediumBannerReady());
  EXPECT_GE(w.count_lines("FirstSmallBanner_M_Loaded_Ecpm"), kRefreshesEach);
  EXPECT_GE(w.count_lines("2ndSmallBanner_M_Loaded_Ecpm"), kRefreshesEach);
  EXPECT_EQ(w.count_log(engine::LogLevel::warning), 0);
  EXPECT_EQ(w.count_log(engine::LogLevel::error), 0);
}

}  // namespace
