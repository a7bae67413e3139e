// The gesture hands of Level 1: left alone at a step, the player sees one hand
// showing that step's gesture, and no hand stays once the step's tools are put away.
// The wash shows the bottle carried to its spot, not a tap on the spot, and the
// glue gun's first pass the gun carried to its drop.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/cleaning_kit.h"
#include "content/scenes.h"
#include "game/IdleHint.h"
#include "level1/LeftMenuButtons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/content/level1_steps.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

struct HintCase {
  int step;
  std::string button;
  std::string hand;  // the hand that shows
};
void PrintTo(const HintCase& c, std::ostream* out) { *out << c.button; }

class Level1Hints : public ::testing::TestWithParam<HintCase> {
 protected:
  Level1Hints() { level1_steps::open_level(p); }
  std::vector<std::string> hands_shown() const {
    std::vector<std::string> out;
    for (const ui::Image* image : p.world.find_all_live<ui::Image>())
      if (image->sprite.asset == "level1/hint_hand.svg") out.push_back(image->object().path());
    return out;
  }

  // The towel's hand goes to a drop still to wipe, so the pouch is washed first.
  void wash_every_spot() {
    level1_steps::wash_every_spot(p);
    ASSERT_EQ(engine::instance_of<LeftMenuButtons>(p.world)->CurrentButton, 1) << "the wash is done";
  }
  Player p;
};

class Level1GlueHint : public Level1Hints {
 protected:
  Level1GlueHint() {
    LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(p.world);
    menu.CurrentButton = 3;
    menu.EnableButton();
    p.run_for(0.6);
    p.tap(scene_paths::step_button("Glue"));
    p.run_for(0.6);
  }
  engine::GameObject& first_drop() const { return p.need(scene_paths::work_area(0, "GluePanel/GlueDrops")).child(0); }
};

TEST_P(Level1Hints, OneHandShowsTheGestureAndGoesWithItsTools) {
  const HintCase& c = GetParam();
  if (c.step == 1) wash_every_spot();
  LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(p.world);
  menu.CurrentButton = c.step;
  menu.EnableButton();
  p.run_for(0.6);
  p.tap(scene_paths::step_button(c.button));
  p.run_for(2.0);
  EXPECT_EQ(hands_shown(), std::vector<std::string>{c.hand});
  menu.Tools[static_cast<std::size_t>(c.step)]->set_active(false);
  p.step();
  EXPECT_EQ(hands_shown(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Steps, Level1Hints,
                         ::testing::Values(HintCase{0, "Wash", "Canvas/Hints/WashHint/Hand/Finger"},
                                           HintCase{1, "Towel", "Canvas/Hints/TowelHint/Hand/Finger"},
                                           HintCase{2, "Dry", "Canvas/Hints/BrushHint/Hand"},
                                           HintCase{3, "Glue", "Canvas/Hints/GlueHint/Hand/Finger"},
                                           HintCase{4, "Cut", "Canvas/Hints/FabricHint/Hand"}));

// The gun where the glue hint takes it glues the drop that is due: the hint aims
// the gun's falling glue, not its middle or its nozzle, at the drop.
TEST_F(Level1GlueHint, TheGunWhereTheHintTakesItGluesTheDrop) {
  const std::optional<IdleHint::Gesture> gesture = p.need("Canvas/Hints/GlueHint").require<IdleHint>().Aim();
  ASSERT_TRUE(gesture.has_value());
  const ui::Canvas& canvas = p.need("Canvas").require<ui::Canvas>();
  p.need(scene_paths::tool("GlueGun")).set_world_position(canvas.canvas_to_world(gesture->to));
  p.run_for(0.5);
  EXPECT_GT(first_drop().require<ui::Image>().color.a, 0.1f);
}
}  // namespace
