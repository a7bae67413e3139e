// The gesture hands of Level 2: left alone at a step or with a decorating tool in
// hand, the player sees one hand showing that gesture, and no hand stays once the
// step's tools are put away or another tool is chosen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "level2/InstantiateOptions.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/ui/image.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

const std::string kButtons = scene_paths::step_button("");
const std::string kBar = scene_paths::bottom_bar("");

// How the step ends: its tool put away, another page chosen, or the waiting picture removed.
enum class Ends { put_away, other_page, picture_removed };

struct HintCase {
  int step;            // where the menu is set
  std::string button;  // the left menu button pressed
  std::string choice;  // then this item of its page, if any
  std::string hand;    // the hand that shows
  Ends ends;
};
void PrintTo(const HintCase& c, std::ostream* out) { *out << c.hand; }

class Level2Hints : public ::testing::TestWithParam<HintCase> {
 protected:
  Level2Hints() {
    p.start_to_menu();
    p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel2));
    p.run_for(3.1);  // the opening interstitial
  }
  LeftMenuLevel2& menu() { return *engine::instance_of<LeftMenuLevel2>(p.world); }
  std::vector<std::string> hands_shown() const {
    std::vector<std::string> out;
    for (const ui::Image* image : p.world.find_all_live<ui::Image>())
      if (image->sprite.asset == "level1/hint_hand.svg" && image->object().path().rfind("Canvas/Hints/", 0) == 0)
        out.push_back(image->object().path());
    return out;
  }
  void open(const HintCase& c) {
    menu().CurrentButton = c.step;
    menu().EnableButton();
    p.run_for(0.6);
    p.tap(kButtons + c.button);
    if (c.choice.empty()) return;
    p.run_for(1.2);  // the page comes in
    p.tap(kBar + c.choice);
  }
  void end_step(const HintCase& c) {
    switch (c.ends) {
      case Ends::put_away:
        menu().Tools[static_cast<std::size_t>(c.step)]->set_active(false);
        break;
      case Ends::other_page:
        p.tap(kButtons + "PatternsButton");  // a page without a gesture
        break;
      case Ends::picture_removed:
        for (InstantiateOptions* waiting : p.world.find_all_live<InstantiateOptions>()) waiting->Remove();
        break;
    }
    p.run_for(2.0);
  }
  Player p;
};

TEST_P(Level2Hints, OneHandShowsTheGestureAfterAnIdleMoment) {
  const HintCase& c = GetParam();
  open(c);
  p.run_for(0.5);
  EXPECT_EQ(hands_shown(), std::vector<std::string>{});  // not just after the player's touch
  p.run_for(1.5);
  EXPECT_EQ(hands_shown(), std::vector<std::string>{c.hand});
}

TEST_P(Level2Hints, TheHandGoesWithItsStep) {
  const HintCase& c = GetParam();
  open(c);
  p.run_for(2.0);
  ASSERT_EQ(hands_shown(), std::vector<std::string>{c.hand});
  end_step(c);
  EXPECT_EQ(hands_shown(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Level2Hints,
    ::testing::Values(HintCase{1, "TowelButton", "", "Canvas/Hints/TowelHint/Hand", Ends::put_away},
                      HintCase{2, "BrushButton", "", "Canvas/Hints/BrushHint/Hand", Ends::put_away},
                      HintCase{3, "PaintButton", "PaintPage/Colour0", "Canvas/Hints/PaintHint/Hand", Ends::other_page},
                      HintCase{3, "GlitterButton", "GlitterPage/Glitter0", "Canvas/Hints/GlitterHint/Hand", Ends::other_page},
                      HintCase{3, "SprayButton", "SprayPage/SprayColour0", "Canvas/Hints/SprayHint/Hand", Ends::other_page},
                      HintCase{3, "StickersButton", "Stickers/Sticker0", "Canvas/Hints/PlaceHint/Hand", Ends::picture_removed},
                      HintCase{3, "DiamondsButton", "Diamonds/Diamond0", "Canvas/Hints/PlaceHint/Hand", Ends::picture_removed}));

// Once the brush has done its work the drier comes, and its hand shows the hold.
TEST_F(Level2Hints, TheDrierHandShowsOnceTheBrushMakesWayForIt) {
  open({2, "BrushButton", "", "", Ends::put_away});
  p.need(scene_paths::tool("BrushAndDrier/Brush")).set_active(false);
  p.need(scene_paths::tool("BrushAndDrier/Drier")).set_active(true);
  p.run_for(2.0);
  EXPECT_EQ(hands_shown(), std::vector<std::string>{"Canvas/Hints/DrierHint/Hand"});
}

}  // namespace
