#include "ads/adCallonPattern.h"

#include "ads/adsManager.h"

void adCallonPattern::showAds() {
  if (adsManager* overlay = adsManager::instance.get()) overlay->showInterstitial_Pause(false);
}
