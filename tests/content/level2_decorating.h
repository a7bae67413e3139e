// Level 2 from its decorating phase on, for the tests of the decorating tools as a
// player meets them: the scene built as the menus leave it (no rewarded video can
// be had, so no ad covers the screen once the opening one has closed), the
// preparation taken as done, and taps that wait for the menus to stand still.
#pragma once

#include <string>

#include "content/scene_paths.h"
#include "content/scenes.h"
#include "game/GameManager.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/engine/instance.h"
#include "platform/fx/tweens.h"
#include "platform/sdk/ad_sdks.h"
#include "tests/content/player.h"

namespace level2_decorating {

struct Decorating : testing_support::Player {
  explicit Decorating(int pouch = 0) {
    world.service<sdk::AdSdks>().configure(sdk::profile_named("offline"), "");
    start_to_menu();
    engine::instance_of<GameManager>(world)->PouchNumber = pouch;
    world.load_scene_now(world.scenes().index_of(scene_names::kLevel2));
    // Level 2 opens behind an interstitial that covers the screen for 3 s.
    run_for(3.1);
    // As the brush step leaves the pouch: clean.
    engine::GameObject& shown = need(scene_paths::work_area(pouch));
    shown.child(1).set_active(true);
    shown.child(0).set_active(false);
    menu().CurrentButton = 3;
    menu().EnableButton();
    settle();
  }
  LeftMenuLevel2& menu() { return *engine::instance_of<LeftMenuLevel2>(world); }
  // The menus slide; a person taps once they stand still.
  void settle() {
    run_for(0.1);
    while (menu().object().get<fx::Tweens>()->is_playing("Open") ||
           menu().BottomMenu->get<fx::Tweens>()->is_playing("Open"))
      step();
  }
  // The left menu's tool button, then once its page has come in the page's item.
  void open(const std::string& tool, const std::string& item) {
    tap(scene_paths::step_button(tool));
    run_for(1.1);
    settle();
    if (!item.empty()) tap(item);
  }
};

}  // namespace level2_decorating
