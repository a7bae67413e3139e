// The gesture hands of Level 1: left alone at a step, the player sees one hand
// showing that step's gesture, and no hand stays once the step's tools are put away.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "level1/LeftMenuButtons.h"
#include "platform/ui/image.h"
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
  Level1Hints() {
    p.start_to_menu();
    p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel1));
    p.run_for(3.1);  // the opening interstitial
  }
  std::vector<std::string> hands_shown() const {
    std::vector<std::string> out;
    for (const ui::Image* image : p.world.find_all_live<ui::Image>())
      if (image->sprite.asset == "level1/hint_hand.svg") out.push_back(image->object().path());
    return out;
  }
  Player p;
};

TEST_P(Level1Hints, OneHandShowsTheGestureAndGoesWithItsTools) {
  const HintCase& c = GetParam();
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
                         ::testing::Values(HintCase{1, "Towel", "Canvas/Hints/TowelHint/Hand"},
                                           HintCase{2, "Dry", "Canvas/Hints/BrushHint/Hand"},
                                           HintCase{4, "Cut", "Canvas/Hints/FabricHint/Hand"}));

}  // namespace
