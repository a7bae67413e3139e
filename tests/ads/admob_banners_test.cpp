// The three banners: loaded hidden at start-up from the medium tier, moved to
// the low tier for the rest of the run when the medium tier fails, shown and
// hidden on request whether or not their ad has come.
#include <gtest/gtest.h>

#include "platform/net/reachability.h"
#include "tests/ads/admob_world.h"

namespace {

using admob_testing::AdmobWorld;

struct BannerCase {
  const char* unit;  // without its tier
  bool AdmobAdsManager::Sources::*medium;
  bool AdmobAdsManager::Sources::*low;
  bool (AdmobAdsManager::*ready)();
};

const BannerCase kBanners[] = {
    {"prod/b1", &AdmobAdsManager::Sources::FirstBanner_Medium_Ecpm, &AdmobAdsManager::Sources::FirstBanner_Low_Ecpm,
     &AdmobAdsManager::IsSmallFirstBannerReady},
    {"prod/b2", &AdmobAdsManager::Sources::SecondBanner_Medium_Ecpm, &AdmobAdsManager::Sources::SecondBanner_Low_Ecpm,
     &AdmobAdsManager::IsSecondBannerReady},
    {"prod/mb", &AdmobAdsManager::Sources::MediumBanner_Medium_Ecpm, &AdmobAdsManager::Sources::MediumBanner_Low_Ecpm,
     &AdmobAdsManager::IsMediumBannerReady},
};

TEST(AdmobBanners, EachBannerLoadsItsMediumTierOnceAtStartUp) {
  AdmobWorld w(sdk::profile_named("fill"));
  for (const BannerCase& b : kBanners) {
    EXPECT_EQ(w.count_ad(std::string("admob banner ") + b.unit + "/tier-medium create"), 1) << b.unit;
    EXPECT_FALSE(w.saw(std::string("admob banner ") + b.unit + "/tier-low create")) << b.unit;
    EXPECT_TRUE((w.manager->*b.ready)()) << b.unit;
    EXPECT_TRUE(w.sources().*b.medium) << b.unit;
  }
  EXPECT_TRUE(w.sdks.visible_banners().empty());
  EXPECT_EQ(w.count_analytics("Admob_MB_Loaded_M_Ecpm"), 1);
}

TEST(AdmobBanners, AMediumTierWithoutFillMovesEachBannerToItsLowTierForTheRun) {
  AdmobWorld w(sdk::profile_named("admob-nofill"));
  w.run_for(1.2);  // the low tier's load
  for (const BannerCase& b : kBanners) {
    EXPECT_FALSE(w.sources().*b.medium) << b.unit;
    EXPECT_TRUE(w.sources().*b.low) << b.unit;
    EXPECT_EQ(w.count_ad(std::string("admob banner ") + b.unit + "/tier-low create"), 1) << b.unit;
    EXPECT_TRUE((w.manager->*b.ready)()) << b.unit;
  }
  EXPECT_TRUE(w.logged("Banner view failed to load an ad with error : Code: 3, Message: No fill."));
  EXPECT_EQ(w.count_analytics("Admob_MB_NoInventory_M_Ecpm"), 1);
  EXPECT_EQ(w.count_analytics("Admob_MB_LoadRequest_L_Ecpm"), 1);
  EXPECT_EQ(w.count_analytics("Admob_MB_Loaded_L_Ecpm"), 1);
  w.manager->Show_SmallBanner1();
  w.manager->ShowMediumBanner(ScreenAnchor::Center);
  const auto shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].unit, "prod/b1/tier-low");
  EXPECT_EQ(shown[1].unit, "prod/mb/tier-low");
  EXPECT_EQ(shown[1].anchor, sdk::BannerAnchor::center);
}

TEST(AdmobBanners, BothTiersFailingLeaveTheBannerWithoutAnAd) {
  AdmobWorld w(sdk::profile_named("banner-nofill"));
  w.run_for(1.2);
  for (const BannerCase& b : kBanners) {
    EXPECT_TRUE(w.sources().*b.low) << b.unit;
    EXPECT_FALSE((w.manager->*b.ready)()) << b.unit;
    EXPECT_EQ(w.count_ad(std::string("admob banner ") + b.unit + "/tier-low create"), 1) << b.unit;
  }
}

TEST(AdmobBanners, ShowAndHideWorkBeforeAndAfterTheBannerHasLoaded) {
  AdmobWorld w(sdk::profile_named("fill"), false, false);
  w.manager->Show_SmallBanner1();  // AdMob has not started: nothing to show
  EXPECT_TRUE(w.sdks.visible_banners().empty());
  w.run_for(0.6);
  ASSERT_FALSE(w.manager->IsSmallFirstBannerReady());
  w.manager->Show_SmallBanner1();
  w.manager->Show_SmallBanner2();
  w.manager->ShowMediumBanner(ScreenAnchor::Center);
  auto shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& banner : shown) EXPECT_FALSE(banner.has_ad) << banner.unit;
  EXPECT_EQ(shown[0].anchor, sdk::BannerAnchor::bottom_left);
  EXPECT_EQ(shown[1].anchor, sdk::BannerAnchor::bottom_right);
  EXPECT_EQ(shown[2].anchor, sdk::BannerAnchor::center);
  w.run_for(1.2);
  shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& banner : shown) EXPECT_TRUE(banner.has_ad) << banner.unit;
  w.manager->HideMediumBannerEvent();
  w.manager->Hide_SmallBanner2Event();
  shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].unit, "prod/b1/tier-medium");
  EXPECT_TRUE(w.logged("Admob:mediumBanner:Hide_M_Ecpm"));
  w.manager->Hide_SmallBanner1Event();
  EXPECT_TRUE(w.sdks.visible_banners().empty());
  w.manager->Load_SmallBanner1();  // loaded already: no second view
  EXPECT_EQ(w.count_ad("admob banner prod/b1/tier-medium create"), 1);
}

// The banner's wait on its hook ended when its medium tier loaded; a later
// refresh of that tier that fails still moves the banner to its low tier, and
// the low tier is loaded once, so the menus keep a banner to show.
TEST(AdmobBanners, AShownBannerWhoseRefreshFailsLoadsItsLowTierOnce) {
  AdmobWorld w(sdk::profile_named("fill"));
  auto& reachability = w.world.service<net::NetworkReachability>();
  w.manager->Show_SmallBanner1();
  reachability.set(net::Reachability::not_reachable);
  w.run_for(59);  // a shown banner refreshes after 60 s
  for (int frame = 0; frame < 120 && !w.saw("admob banner prod/b1/tier-medium refresh"); ++frame) w.step();
  ASSERT_TRUE(w.saw("admob banner prod/b1/tier-medium refresh"));
  reachability.set(net::Reachability::local_area_network);  // back before the failure is heard
  w.run_for(1.5);
  EXPECT_TRUE(w.sources().FirstBanner_Low_Ecpm);
  EXPECT_EQ(w.count_ad("admob banner prod/b1/tier-low create"), 1);
  EXPECT_TRUE(w.manager->IsSmallFirstBannerReady());
  w.manager->Show_SmallBanner1();
  const auto shown = w.sdks.visible_banners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].unit, "prod/b1/tier-low");
  EXPECT_TRUE(shown[0].has_ad);
}

}  // namespace
