/*
 * Checks that a NoAdsProvider made in one scene is still the active provider in the next, and that
 * requests to it bring no reward, no ready ad and no log line.
 */
#include <gtest/gtest.h>

#include "ads/NoAdsProvider.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct Shop : engine::Component {
  int rewards = 0;
  void reward() { ++rewards; }
};

TEST(NoAdsProvider, IsFoundInEveryLaterSceneAndShowsNothing) {
  Harness h;
  h.world.scenes().add("Start", [](engine::World& w) { w.create_object("Ads").add<NoAdsProvider>(); });
  h.world.scenes().add("Menu", [](engine::World& w) { w.create_object("Shop").add<Shop>(); });
  // Start was added first and so has index 0. Menu creates no provider, so one found after the
  // change must come from Start.
  h.world.load_scene_now(0);
  h.world.load_scene("Menu");
  h.step(2);
  Handler* provider = Handler::active(h.world);
  ASSERT_NE(provider, nullptr);
  auto* shop = h.world.find("Shop")->get<Shop>();
  // Four requests reach both rewarded formats twice, as they take turns.
  for (int i = 0; i < 4; ++i) provider->ShowRewardedAdsBoth(RewardUserDelegate::bind(*shop, &Shop::reward, "reward"));
  provider->ShowMediumBanner(ScreenAnchor::Center);
  provider->ShowInterstitialAd();
  h.step();
  EXPECT_EQ(shop->rewards, 0);
  EXPECT_FALSE(provider->IsRewardedAdReady());
  EXPECT_FALSE(provider->IsRewardedInterstitialAdReady());
  EXPECT_FALSE(provider->IsInterstitialAdReady());
  EXPECT_TRUE(h.log.empty());
}

}  // namespace
