/*
 * Forwards each button to the Handler active at that moment, and does nothing when there is none.
 */
#include "ads/showAD.h"

#include "ads/Handler.h"
#include "platform/engine/object.h"

void showAD::showBanner() {
  Handler* provider = Handler::active(world());
  if (!provider) return;
  provider->Show_SmallBanner1();
  provider->Show_SmallBanner2();
}

void showAD::loadInter() {
  if (Handler* provider = Handler::active(world())) provider->LoadInterstitialAd();
}

void showAD::showInt() {
  if (Handler* provider = Handler::active(world())) provider->ShowInterstitialAd();
}

void showAD::showReward() {
  // The provider decides when the reward is due; binding to this panel means `rewardDone` is
  // skipped if the panel has gone by then.
  if (Handler* provider = Handler::active(world()))
    provider->ShowRewardedAdsBoth(RewardUserDelegate::bind(*this, &showAD::rewardDone, "rewardDone"));
}

void showAD::bigBanner() {
  if (Handler* provider = Handler::active(world())) provider->ShowMediumBanner(ScreenAnchor::Center);
}

void showAD::rewardDone() { reward->set_active(true); }
