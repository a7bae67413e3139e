/*
 * Asks the registered overlay for its game-time variant; without one, nothing happens.
 */
#include "ads/RequestingAdmobInterstitialAd.h"

#include "ads/adsManager.h"
#include "platform/engine/world.h"

void RequestingAdmobInterstitialAd::ShowAds() {
  if (adsManager* overlay = engine::instance_of<adsManager>(world()).get()) overlay->showInterstitial_Pause(false);
}
