/*
 * Passes ShowAds on to the world's adsManager, if there is one.
 */
#include "ads/RequestingAdmobInterstitialAd.h"

#include "ads/adsManager.h"
#include "platform/engine/world.h"

void RequestingAdmobInterstitialAd::ShowAds() {
  request_interstitial(world());
}
