#include "ads/adCallonPattern.h"

#include "ads/adsManager.h"
#include "platform/engine/world.h"

void adCallonPattern::showAds() {
  if (adsManager* overlay = adsManager::instance(world()).get()) overlay->showInterstitial_Pause(false);
}
