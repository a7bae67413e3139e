/*
 * Ties the medium banner, centred, to the component's enabled state; without an active Handler
 * both calls do nothing.
 */
#include "ads/BigBannerCalling.h"

#include "ads/Handler.h"

void BigBannerCalling::on_enabled() {
  if (Handler* provider = Handler::active(world())) provider->ShowMediumBanner(ScreenAnchor::Center);
}

void BigBannerCalling::on_disabled() {
  if (Handler* provider = Handler::active(world())) provider->HideMediumBannerEvent();
}
