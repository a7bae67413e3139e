#include "ads/adsManager.h"

#include "ads/Handler.h"
#include "ads/InterstitialPace.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/net/reachability.h"
#include "platform/sdk/ad_sdks.h"

namespace {
constexpr double kOverlaySeconds = 3.0;
}

void adsManager::on_started() {
  engine::keep_first_instance(*this);
}

void adsManager::showInterstitial_Pause(bool pausePanel) {
  canvasObject->set_active(true);
  adsObject->set_active(true);
  if (pausePanel) {
    start_routine(callingPauseAd(), "callingPauseAd");
  } else {
    start_routine(callingSimpleAd(), "callingSimpleAd");
  }
}

// An ad that opens under a finger in the middle of a gesture takes the gesture
// with it, so the request waits for the finger to lift.
void adsManager::request() {
  if (interstitial_pace::pace_seconds(world()) > 0 && world().input().finger_down()) {
    if (!waitingForFinger) start_routine(afterTheFingerLifts(), "afterTheFingerLifts");
    waitingForFinger = true;
    return;
  }
  decide();
}

engine::Routine adsManager::afterTheFingerLifts() {
  co_await engine::wait_until([this] { return !world().input().finger_down(); });
  waitingForFinger = false;
  decide();
}

// A request the pace turns away still has an interstitial loaded, so the next
// one it lets through has an ad to show.
void adsManager::decide() {
  if (const auto why = interstitial_pace::refusal(world())) {
    world().log().info("Interstitial skipped, " + *why);
    if (Handler* provider = Handler::active(world())) provider->LoadInterstitialAd();
    return;
  }
  if (canvasObject->active_self() || adsObject->active_self()) {
    world().log().info("Interstitial skipped, one is already on its way");
    return;
  }
  if (!interstitialComing()) {
    world().log().info("Loading ad card skipped: no interstitial is loaded or loading on a reachable network");
    if (Handler* provider = Handler::active(world())) provider->LoadInterstitialAd();
    return;
  }
  showInterstitial_Pause(false);
}

// A world without the ad networks cannot tell, and shows the card as it always did.
bool adsManager::interstitialComing() {
  if (!world().find_service<sdk::AdSdks>()) return true;
  Handler* provider = Handler::active(world());
  if (!provider || !world().service<net::NetworkReachability>().reachable()) return false;
  const AdsLoadingStatus status = Handler::iAdStatus(world());
  return provider->IsInterstitialAdReady() || status == AdsLoadingStatus::Loading || status == AdsLoadingStatus::Loaded;
}

engine::Routine adsManager::callingSimpleAd() {
  co_await engine::wait_seconds(kOverlaySeconds);
  hideOverlay();
}

engine::Routine adsManager::callingPauseAd() {
  // A deadline on the real-time clock: started at 12.0, the wait ends at the first check at or
  // after 15.0.
  const double pauseTime = world().time().real_time + kOverlaySeconds;
  co_await engine::wait_until([this, pauseTime] { return world().time().real_time >= pauseTime; });
  hideOverlay();
}

void adsManager::hideOverlay() {
  canvasObject->set_active(false);
  adsObject->set_active(false);
}

void request_interstitial(engine::World& world) {
  if (adsManager* overlay = engine::instance_of<adsManager>(world).get()) overlay->request();
}
