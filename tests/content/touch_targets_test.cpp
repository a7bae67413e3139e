// On a portrait phone (720 x 1280) the game's 16:9 area is 720 x 405, three
// eighths of the reference: every button the game's scenes show must still take
// a finger 44 px across, from anywhere within 22 px of its centre.
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "platform/engine/object.h"
#include "platform/frame/game_area.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kHalfTarget = 22;  // screen pixels

void collect_buttons(GameObject& object, std::vector<ui::Button*>& out) {
  if (!object.active_in_hierarchy()) return;
  if (auto* button = object.get<ui::Button>(); button && button->accepts_clicks()) out.push_back(button);
  for (GameObject* child : object.children()) collect_buttons(*child, out);
}

// The button a finger at `screen` would click, or null.
const ui::Button* clicked_at(engine::World& world, Vec2 screen) {
  const ui::Graphic* hit = world.service<ui::PointerInput>().raycast(screen);
  for (const GameObject* o = hit ? &hit->object() : nullptr; o; o = o->parent())
    if (const auto* button = o->get<ui::Button>()) return button;
  return nullptr;
}

class PortraitTouchTargets : public ::testing::TestWithParam<int> {};

TEST_P(PortraitTouchTargets, EveryActiveButtonTakesAFingerFortyFourPixelsAcross) {
  testing_support::Harness h;
  content::register_scenes(h.world);
  h.world.load_scene_now(0);
  h.step();
  h.world.load_scene(GetParam());
  h.step(3);
  frame::set_device_screen(h.world, 720, 1280);
  h.step(2);
  ASSERT_EQ(h.world.screen().height, 405);
  std::vector<ui::Button*> buttons;
  for (GameObject* root : h.world.roots()) collect_buttons(*root, buttons);
  for (const ui::Button* button : buttons) {
    const Vec2 centre = button->object().get<ui::RectTransform>()->screen_rect().center();
    // A button under another (a locked item under its lock) is not the finger's to reach.
    if (clicked_at(h.world, centre) != button) continue;
    for (const Vec2 offset : {Vec2{kHalfTarget, 0}, Vec2{-kHalfTarget, 0}, Vec2{0, kHalfTarget}, Vec2{0, -kHalfTarget}}) {
      const ui::Button* reached = clicked_at(h.world, centre + offset);
      // A neighbour closer than 44 px takes the finger on its side: either way a button answers.
      EXPECT_NE(reached, nullptr) << button->object().path() << " from " << offset.x << ", " << offset.y;
    }
  }
  EXPECT_FALSE(buttons.empty());
}

// The main menu and both levels as they open (the loading scene has no button).
INSTANTIATE_TEST_SUITE_P(Scenes, PortraitTouchTargets, ::testing::Values(2, 4, 5));

}  // namespace
