// A tap on a step button that is not due answers (a shake and a soft click) and
// changes nothing else: the due step stays due and no tool comes out.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "level1/LeftMenuButtons.h"
#include "platform/ui/button.h"
#include "tests/content/level1_steps.h"
#include "tests/content/not_due_tap.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

const std::string kButtons = scene_paths::step_button("");

struct NotDueTest : ::testing::TestWithParam<std::string> {
  NotDueTest() {
    level1_steps::open_level(p);
  }
  Player p;
};

TEST_P(NotDueTest, ShakesAndClicksSoftlyAndChangesNothingElse) {
  testing_support::expect_not_due_answer(p, kButtons + GetParam());
  EXPECT_EQ(engine::instance_of<LeftMenuButtons>(p.world)->CurrentButton, 0);
  EXPECT_TRUE(p.need(std::string(kButtons) + "Wash").get<ui::Button>()->accepts_clicks());
  for (const engine::ObjectRef& tool : engine::instance_of<LeftMenuButtons>(p.world)->Tools) EXPECT_FALSE(tool->active_self());
  // The due button still works.
  p.tap(std::string(kButtons) + "Wash");
  EXPECT_EQ(p.events("click").size(), 1u);
  EXPECT_TRUE(engine::instance_of<LeftMenuButtons>(p.world)->Tools[0]->active_self());
}

INSTANTIATE_TEST_SUITE_P(Buttons, NotDueTest, ::testing::Values("Towel", "Glue", "Sticker"));

TEST_F(NotDueTest, OnlyTheDueStepWearsItsGlow) {
  for (const char* step : {"Wash", "Towel", "Dry", "Glue", "Cut", "KeyChain", "Sticker"})
    EXPECT_EQ(p.shown(std::string(kButtons) + step + "/Hint/Glow"), std::string(step) == "Wash") << step;
}

}  // namespace
