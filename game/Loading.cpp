/*
 * Fills the bar in one of two ways chosen by `mine`: on_frame advances it frame by frame, or the
 * LoadingScene routine does. Both end in open_target, which reads GameManager's SceneName only
 * then, so the name must be set before the bar is full.
 */
#include "game/Loading.h"

#include "ads/Handler.h"
#include "game/GameManager.h"
#include "platform/engine/instance.h"
#include "platform/engine/world.h"

namespace {
constexpr double kBannerFillPerSecond = 0.2;  // the bar takes 5 s
constexpr double kQuickPause = 0.4;
constexpr double kQuickStep = 0.01;
}  // namespace

void Loading::on_created() { engine::register_instance(*this); }

void Loading::on_started() {
  if (engine::instance_of<GameManager>(world())->val == 1) engine::instance_of<GameManager>(world())->val = 0;
  if (mine) {
    Progress->set_value(0);
    if (Handler* provider = Handler::active(world())) provider->ShowMediumBanner(ScreenAnchor::Center);
  } else {
    start_routine(LoadingScene(), "LoadingScene");
  }
}

void Loading::on_frame() {
  if (!mine) return;
  if (Progress->value() < 1) {
    // Scaling by the frame time keeps the duration independent of the frame rate: a frame of 0.05
    // s adds 0.01, so 100 such frames fill the bar.
    Progress->set_value(Progress->value() + static_cast<float>(world().time().delta * kBannerFillPerSecond));
    return;
  }
  // Without this flag, each further frame with a full bar would hide the banner and request the
  // scene again.
  if (oneTime) return;
  if (Handler* provider = Handler::active(world())) provider->HideMediumBannerEvent();
  open_target();
  oneTime = true;
}

engine::Routine Loading::LoadingScene() {
  co_await engine::wait_seconds(kQuickPause);
  // If `mine` was switched on during the pause, on_frame drives the bar, and going on would open
  // the scene twice.
  if (mine) co_return;
  double counter = 0;
  // The value is written before the frame time is added, so the first step shows 0 and a counter
  // above 1 ends the loop unwritten.
  do {
    co_await engine::wait_seconds(kQuickStep);
    Progress->set_value(static_cast<float>(counter));
    counter += world().time().delta;
  } while (counter <= 1);
  co_await engine::wait_seconds(kQuickPause);
  open_target();
}

void Loading::open_target() { world().load_scene(engine::instance_of<GameManager>(world())->SceneName); }
