/*
 * Starts one routine that waits, then loads the next scene by its build position.
 */
#include "game/SplashPanel.h"

#include "platform/engine/world.h"

namespace {
constexpr double kSplashSeconds = 3.0;
// A position, not a name, so reordering the build list changes which scene opens.
constexpr int kNextStartUpScene = 1;
}  // namespace

void SplashPanel::on_started() { start_routine(changeScene(), "changeScene"); }

engine::Routine SplashPanel::changeScene() {
  co_await engine::wait_seconds(kSplashSeconds);
  world().load_scene(kNextStartUpScene);
}
