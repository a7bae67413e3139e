/*
 * Passes the request to the world's registered adsManager; when none is registered, nothing
 * happens and the caller isn't told.
 */
#include "game/InterstitialRequests.h"

#include "ads/adsManager.h"
#include "platform/engine/instance.h"
#include "platform/engine/world.h"

namespace interstitial_requests {

void request_now(engine::World& world) {
  if (adsManager* overlay = engine::instance_of<adsManager>(world).get()) overlay->showInterstitial_Pause(false);
}

}  // namespace interstitial_requests
