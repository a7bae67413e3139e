/*
 * Registers one overlay per world and runs it on a timer. Showing activates both objects and
 * starts one of two routines, which differ only in the clock they wait on and both end in
 * `hideOverlay`.
 */
#include "ads/adsManager.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
constexpr double kOverlaySeconds = 3.0;
}

void adsManager::on_started() {
  if (engine::instance_of<adsManager>(world())) {
    world().destroy(object());
  } else {
    engine::instance_of<adsManager>(world()) = self<adsManager>();
  }
  world().keep_across_scenes(object());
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
