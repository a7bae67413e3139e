/*
 * Turns a stored flag into a single interstitial request: on_enabled() acts only on kAsk and then
 * writes kServed, so reopening the panel asks for nothing until the flag is set again.
 */
#include "game/levelSelection.h"

#include "ads/adsManager.h"
#include "game/InterstitialRequests.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void levelSelection::on_enabled() {
  engine::PreferenceStore& preferences = world().preferences();
  if (preferences.get_int(interstitial_requests::kLevelSelectionKey) != interstitial_requests::kAsk) return;
  request_interstitial(world());
  preferences.set_int(interstitial_requests::kLevelSelectionKey, interstitial_requests::kServed);
}

void levelSelection::cpActive() { cpPanel->set_active(true); }
