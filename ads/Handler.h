// The ad provider contract: every ad request of the game goes through the single
// active Handler found in the loaded scenes, and is skipped when there is none.
// The concrete network manager implements the abstract operations; the alternating
// rewarded request and the loading-overlay interstitial live here.
#pragma once

#include "ads/AdsLoadingStatus.h"
#include "ads/RewardUserDelegate.h"
#include "ads/ScreenAnchor.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace engine {
class World;
}

class Handler : public engine::Component {
 public:
  bool EnableTestModeAds = false;
  bool DisableDebugLogs = true;
  engine::ObjectRef Loading;  // the loading overlay used by ShowInt; carries a LoadingAds

  // Written and read only by the network manager; one set for each world.
  static AdsLoadingStatus& rAdStatus(engine::World& world);
  static AdsLoadingStatus& riAdStatus(engine::World& world);
  static AdsLoadingStatus& iAdStatus(engine::World& world);
  static AdsLoadingStatus& smallBannerStatus(engine::World& world);
  static AdsLoadingStatus& small2ndBannerStatus(engine::World& world);
  static AdsLoadingStatus& mediumBannerStatus(engine::World& world);

  // The provider that requests go to: the first enabled Handler on an active object.
  static Handler* active(const engine::World& world);

  virtual bool IsInterstitialAdReady() = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual bool IsSmallFirstBannerReady() = 0;
  virtual void Load_SmallBanner1() = 0;
  virtual void Show_SmallBanner1() = 0;
  virtual void Hide_SmallBanner1Event() = 0;
  virtual bool IsSecondBannerReady() = 0;
  virtual void Load_SmallBanner2() = 0;
  virtual void Show_SmallBanner2() = 0;
  virtual void Hide_SmallBanner2Event() = 0;
  virtual bool IsMediumBannerReady() = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void ShowMediumBanner(ScreenAnchor pos) = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
  virtual void LoadRewardedInterstitial() = 0;
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate reward) = 0;
  virtual bool IsRewardedInterstitialAdReady() = 0;

  // Shows the interstitial behind the loading overlay, then runs `afterLoading`.
  void ShowInt(AfterLoading afterLoading, bool IsTimeScaled);
  // Shows a ready rewarded format whenever one is: rewarded video and rewarded
  // interstitial take turns only when both are ready, so both formats earn.
  // With neither ready, the format whose turn it is asks for its next ad.
  void ShowRewardedAdsBoth(RewardUserDelegate reward);
  // Whether a ShowRewardedAdsBoth made now would show an ad: either format has
  // one ready. Asking does not move the turn on.
  bool IsRewardedRequestReady();
  // Button action: a rewarded ad whose reward is only a debug line.
  void ShowRewardVideo();
  void GiveReward();

 private:
  struct AdStatuses {
    AdsLoadingStatus rAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus riAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus iAdStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus smallBannerStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus small2ndBannerStatus = AdsLoadingStatus::NotLoaded;
    AdsLoadingStatus mediumBannerStatus = AdsLoadingStatus::NotLoaded;
  };
  static AdStatuses& statuses(engine::World& world);

  int a = 0;  // 0: the next rewarded request goes to the video, 1: to the rewarded interstitial
};
