/*
 * Advances the bar by frame time and uses two flags to make the ad request and the scene change
 * happen once each.
 */
#include "game/SplashScreen.h"

#include "ads/AppOpenRequest.h"
#include "game/SceneNames.h"
#include "platform/engine/world.h"

namespace {
constexpr double kFillPerSecond = 0.2;  // 5 s to fill
constexpr float kAppOpenAt = 0.8f;
}  // namespace

void SplashScreen::on_started() { fillBar->set_fill_amount(0); }

void SplashScreen::on_frame() {
  ui::Image& bar = *fillBar;
  if (bar.fill_amount < 1) {
    bar.set_fill_amount(bar.fill_amount + static_cast<float>(world().time().delta * kFillPerSecond));
    // At 0.2 per second this is passed after about 4 s; oneTime is set even when no AppOpenRequest
    // exists, so the lookup isn't repeated.
    if (bar.fill_amount > kAppOpenAt && !oneTime) {
      if (AppOpenRequest* app_open = engine::instance_of<AppOpenRequest>(world()).get()) app_open->ShowAdIfAvailable();
      oneTime = true;
    }
    return;
  }
  // Frames can still arrive after the load is requested; the flag stops a second request.
  if (single) return;
  world().load_scene(scene_names::kMainMenu);
  single = true;
}
