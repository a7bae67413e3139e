/*
 * Loads on enabling and shows on disabling, looking up the active provider each time.
 */
#include "ads/callingAdsFun.h"

#include "ads/Handler.h"

void callingAdsFun::on_enabled() {
  if (Handler* provider = Handler::active(world())) provider->LoadInterstitialAd();
}

void callingAdsFun::on_disabled() {
  if (Handler* provider = Handler::active(world())) provider->ShowInterstitialAd();
}
