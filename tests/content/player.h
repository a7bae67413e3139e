// Plays the game in a test as a person would: the whole build list from start-up,
// and taps on named objects through real finger events.
#pragma once

#include <string>

#include "content/scenes.h"
#include "platform/engine/object.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace testing_support {

struct Player : Harness {
  Player() {
    content::register_scenes(world);
    world.service<ui::PointerInput>();
  }
  // Start-up, then on until the main menu is open.
  void start_to_menu() {
    world.load_scene_now(0);
    run_until_scene(scene_names::kMainMenu);
  }
  bool run_until_scene(const std::string& name, double limit = 30) {
    const double end = world.time().game_time + limit;
    while (world.scene_name() != name && world.time().game_time < end) step();
    return world.scene_name() == name;
  }
  engine::GameObject& need(const std::string& path) const {
    engine::GameObject* o = world.find(path);
    if (!o) throw std::runtime_error("no active object " + path);
    return *o;
  }
  // Finger down and up on the object's centre, each in its own frame.
  void tap(const std::string& path) {
    const engine::Vec2 at = need(path).get<ui::RectTransform>()->screen_rect().center();
    world.input().push({engine::FingerAction::down, at});
    step();
    world.input().push({engine::FingerAction::up, at});
    step();
  }
  bool shown(const std::string& path) const {
    const engine::GameObject* o = world.find(path);
    return o && o->active_in_hierarchy();
  }
};

}  // namespace testing_support
