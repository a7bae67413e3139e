/*
 * Requests the overlay with `pausePanel` false, if one is registered.
 */
#include "ads/adCallonPattern.h"

#include "ads/adsManager.h"
#include "platform/engine/world.h"

void adCallonPattern::showAds() {
  if (adsManager* overlay = engine::instance_of<adsManager>(world()).get()) overlay->showInterstitial_Pause(false);
}
