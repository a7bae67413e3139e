#include "ads/adsManager.h"

#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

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

engine::Routine adsManager::callingSimpleAd() {
  co_await engine::wait_seconds(kOverlaySeconds);
  hideOverlay();
}

engine::Routine adsManager::callingPauseAd() {
  const double pauseTime = world().time().real_time + kOverlaySeconds;
  co_await engine::wait_until([this, pauseTime] { return world().time().real_time >= pauseTime; });
  hideOverlay();
}

void adsManager::hideOverlay() {
  canvasObject->set_active(false);
  adsObject->set_active(false);
}

void request_interstitial(engine::World& world) {
  if (adsManager* overlay = engine::instance_of<adsManager>(world).get()) overlay->showInterstitial_Pause(false);
}
