/*
 * Runs the overlay's timed steps, each scheduling the next, with the follow-up kept in the world's
 * registry.
 */
#include "ads/LoadingAds.h"

#include "ads/Handler.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

AfterLoading& LoadingAds::Notify(engine::World& world) { return world.registry().get<FollowUp>().Notify; }

void LoadingAds::on_enabled() {
  call_after(0.2, [this] { ShowInt(); });
}

void LoadingAds::ShowInt() {
  if (Handler* provider = handler.get()) provider->ShowInterstitialAd();
  call_after(0.1, [this] { ShowNextScreen(); });
}

void LoadingAds::ShowNextScreen() {
  // When set, the overlay hides before the follow-up runs; otherwise hiding is scheduled 0.1 s
  // after it.
  if (IsTimeScaled) {
    object().set_active(false);
  } else {
    call_after(0.1, [this] { DisableLoading(); });
  }
  if (AfterLoading& follow_up = Notify(world())) follow_up();
}

void LoadingAds::DisableLoading() { object().set_active(false); }
