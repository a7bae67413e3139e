// What Level 1 shows is what it does: the step button shows the tool its step
// starts with, and the dotted cutting line stands out on every fabric.
#include <gtest/gtest.h>

#include <string>

#include "content/scene_paths.h"
#include "platform/ui/image.h"
#include "tests/content/player.h"

namespace {

using testing_support::Player;

struct Level1Looks : ::testing::Test {
  Level1Looks() {
    p.start_to_menu();
    p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel1));
    p.step();
  }
  Player p;
};

float lightness(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Step 2 (its button is named "Dry") brings the brush; the drier comes only once
// the dirt is off.
TEST_F(Level1Looks, TheDryStepsButtonShowsTheBrushItStarts) {
  engine::GameObject& icon = *p.need(scene_paths::step_button("Dry")).child(1).find_child("Icon");
  // The step's tools wait hidden until the step begins.
  const engine::GameObject* brush = p.need(scene_paths::kTools).find_child("BrushAndDrier")->find_child("Brush");
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(icon.require<ui::Image>().sprite.asset, brush->require<ui::Image>().sprite.asset);
}

// A white dot vanishes on a white polka dot, a dark one on a dark print: each dot
// is a light core on a dark ring.
TEST_F(Level1Looks, EveryCuttingDotIsALightCoreOnADarkRing) {
  engine::GameObject& line = *p.need("Canvas/Workbench").find_child("Fabric")->find_child("LineA");
  int dots = 0;
  for (const engine::GameObject* dot : line.children()) {
    if (dot->name() != "Dot") continue;
    ++dots;
    ASSERT_GT(dot->child_count(), 0U) << "a dot without a core";
    const float ring = lightness(dot->require<ui::Image>().color);
    const float core = lightness(dot->child(0).require<ui::Image>().color);
    EXPECT_LT(ring, 0.4f);
    EXPECT_GT(core, 0.9f);
  }
  EXPECT_GT(dots, 0);
}

}  // namespace
