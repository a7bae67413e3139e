// The provider used while the game ships without an ad network: every request is
// accepted and shows nothing, no ad is ever ready, so no reward is ever paid.
// Like the network manager it keeps its object across scene changes.
#pragma once

#include "ads/Handler.h"

class NoAdsProvider : public Handler {
 public:
  void on_created() override;

  bool IsInterstitialAdReady() override { return false; }
  void ShowInterstitialAd() override {}
  void LoadInterstitialAd() override {}
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override {}
  void Show_SmallBanner1() override {}
  void Hide_SmallBanner1Event() override {}
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override {}
  void Show_SmallBanner2() override {}
  void Hide_SmallBanner2Event() override {}
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override {}
  void ShowMediumBanner(ScreenAnchor) override {}
  void HideMediumBannerEvent() override {}
  bool IsRewardedAdReady() override { return false; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo(RewardUserDelegate) override {}
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate) override {}
  bool IsRewardedInterstitialAdReady() override { return false; }
};
