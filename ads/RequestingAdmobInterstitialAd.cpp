#include "ads/RequestingAdmobInterstitialAd.h"

#include "ads/adsManager.h"

void RequestingAdmobInterstitialAd::ShowAds() {
  if (adsManager* overlay = adsManager::instance.get()) overlay->showInterstitial_Pause(false);
}
