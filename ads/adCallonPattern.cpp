/*
 * Passes showAds on to the world's adsManager, if there is one.
 */
#include "ads/adCallonPattern.h"

#include "ads/adsManager.h"
#include "platform/engine/world.h"

void adCallonPattern::showAds() {
  request_interstitial(world());
}
