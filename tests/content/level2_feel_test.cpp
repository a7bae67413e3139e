// Level 2 answers touch as Level 1 does: a press on a step that is not due shakes
// the button with a soft click and changes nothing else, only the due step wears
// its ring, and a tap on a locked item answers at once with the locked-item card,
// which closes by itself while no video can be had.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/scenes.h"
#include "game/LockedItemCard.h"
#include "level2/LeftMenuLevel2.h"
#include "platform/fx/tweens.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/content/not_due_tap.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using testing_support::Player;

const std::string kButtons = scene_paths::step_button("");

struct Level2Feel : ::testing::Test {
  Level2Feel() {
    // No network is reachable, so no rewarded ad ever loads.
    p.world.service<sdk::AdSdks>().configure(sdk::profile_named("offline"), "");
    p.start_to_menu();
    p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel2));
    // Level 2 opens behind an interstitial that covers the screen for 3 s.
    p.run_for(3.1);
  }
  LeftMenuLevel2& menu() { return *engine::instance_of<LeftMenuLevel2>(p.world); }
  Player p;
};

struct Level2NotDue : Level2Feel, ::testing::WithParamInterface<std::string> {};

TEST_P(Level2NotDue, ShakesAndClicksSoftlyAndChangesNothingElse) {
  testing_support::expect_not_due_answer(p, kButtons + GetParam());
  EXPECT_EQ(menu().CurrentButton, 0);
  for (const engine::ObjectRef& tool : menu().Tools) EXPECT_FALSE(tool->active_self());
  // The due button still works.
  p.tap(kButtons + "WashButton");
  EXPECT_EQ(p.events("click").size(), 1u);
  EXPECT_TRUE(menu().Tools[0]->active_self());
}

INSTANTIATE_TEST_SUITE_P(Buttons, Level2NotDue, ::testing::Values("TowelButton", "BrushButton"));

TEST_F(Level2Feel, OnlyTheDueStepWearsItsRing) {
  for (const char* step : {"WashButton", "TowelButton", "BrushButton"})
    EXPECT_EQ(p.shown(kButtons + step + "/Hint/Glow"), std::string(step) == "WashButton") << step;
  menu().CurrentButton = 1;
  menu().EnableButton();
  p.step();
  EXPECT_FALSE(p.shown(kButtons + "WashButton/Hint/Glow"));
  EXPECT_TRUE(p.shown(kButtons + "TowelButton/Hint/Glow"));
}

struct LockedCase {
  int step;              // where the menu is set, so that `tool` opens the page
  std::string tool;      // the menu button that opens the item's page
  std::string item;      // a locked item of that page
};

void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.item; }

struct Level2LockedItem : Level2Feel, ::testing::WithParamInterface<LockedCase> {};

TEST_P(Level2LockedItem, AnswersAtOnceAndClosesByItselfWhenNoVideoCanBeHad) {
  const LockedCase& c = GetParam();
  menu().CurrentButton = c.step;
  menu().EnableButton();
  p.run_for(0.6);
  p.tap(kButtons + c.tool);
  p.run_for(1.2);  // the page comes in
  p.tap(c.item);
  ASSERT_TRUE(p.shown(scene_paths::kLockedCard));
  EXPECT_EQ(p.need(std::string(scene_paths::kLockedCard) + "/Message").get<ui::Text>()->text, LockedItemCard::kNoVideoText);
  EXPECT_TRUE(p.need(c.item + "/Lock").get<fx::Tweens>()->is_playing("Wiggle"));
  p.run_for(p.need(scene_paths::kLockedCard).get<LockedItemCard>()->CloseAfter + 0.05);
  EXPECT_FALSE(p.shown(scene_paths::kLockedCard));
  EXPECT_TRUE(p.shown(c.item + "/Lock"));
  EXPECT_FALSE(p.shown(c.item + "/Selected"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Level2LockedItem,
    ::testing::Values(LockedCase{1, "TowelButton", scene_paths::bottom_bar("TowelPage/Towel3")},
                      LockedCase{3, "PaintButton", scene_paths::bottom_bar("PaintPage/Colour7")},
                      LockedCase{3, "DiamondsButton", scene_paths::bottom_bar("Diamonds/Diamond5")}));

}  // namespace
