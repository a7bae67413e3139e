// Getting a Level 1 test to the step it is about: the level opened from the
// menu past its opening interstitial, a step's button made due and tapped, and
// the wash done by setting the pump's nozzle on each spot as it comes.
#pragma once

#include <string>

#include "content/cleaning_kit.h"
#include "content/scene_paths.h"
#include "content/scenes.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/registry.h"
#include "platform/ui/canvas.h"
#include "tests/content/player.h"

namespace level1_steps {

// Level 1 opens behind an interstitial that covers the screen for 3 s.
inline constexpr double kOpeningInterstitial = 3.1;

inline void open_level(testing_support::Player& p) {
  p.start_to_menu();
  p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel1));
  p.run_for(kOpeningInterstitial);
}

// Makes `step` due and taps its button; `settle` seconds later its tool is in.
inline void open_step(testing_support::Player& p, int step, const std::string& button, double settle) {
  LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(p.world);
  menu.CurrentButton = step;
  menu.EnableButton();
  p.run_for(0.6);
  p.tap(scene_paths::step_button(button));
  p.run_for(settle);
}

inline engine::GameObject& water_spots(const testing_support::Player& p) {
  return p.need(scene_paths::work_area(0, "WashPanel/WaterSpots"));
}

// Taps Wash (due once the menu is in) and waters every spot with the pump's nozzle.
inline void wash_every_spot(testing_support::Player& p) {
  p.run_for(0.6);
  p.tap(scene_paths::step_button("Wash"));
  p.run_for(0.6);
  engine::GameObject& pump = p.need(scene_paths::tool("Pump"));
  const ui::Canvas& canvas = p.need("Canvas").require<ui::Canvas>();
  const engine::Vec3 nozzle =
      canvas.canvas_to_world(content::cleaning_kit::kPumpNozzle) - canvas.canvas_to_world({0, 0});
  for (engine::GameObject* spot : water_spots(p).children()) {
    p.run_for(0.4);
    pump.set_world_position(spot->world_position() - nozzle);
    p.step(2);
  }
  p.run_for(2);
}

}  // namespace level1_steps
