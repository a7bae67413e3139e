// Level 2 tells the player what to do: one short line under the title for the
// step or tool in hand, and a Next button at the end that says where it leads.
#include <gtest/gtest.h>

#include <string>

#include "content/scene_paths.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "tests/content/level2_decorating.h"
#include "tests/support/case_name.h"

namespace {

using engine::GameObject;

// The words of the instruction line on show, or "" when none is.
std::string shown_line(const testing_support::Player& p) {
  const GameObject* lines = p.world.find("Canvas/StepInstructions");
  if (!lines) return "";
  std::string shown;
  for (const GameObject* line : lines->children())
    if (line->active_in_hierarchy()) shown += line->find_child("Words")->require<ui::Text>().text;
  return shown;
}

struct PageCase {
  std::string name;
  std::string tool;  // the left menu's button
  std::string words;
};

class Level2PageLine : public ::testing::TestWithParam<PageCase> {};

TEST_P(Level2PageLine, SaysWhatToDoWithTheToolInHand) {
  level2_decorating::Decorating p;
  EXPECT_EQ(shown_line(p), "Use every tool on the left to decorate") << "nothing in hand yet";
  p.open(GetParam().tool, "");
  EXPECT_EQ(shown_line(p), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Level2PageLine,
    ::testing::Values(PageCase{"paint", "PaintButton", "Pick a colour, then paint the pouch"},
                      PageCase{"glitter", "GlitterButton", "Pick a glitter, then brush it on"},
                      PageCase{"patterns", "PatternsButton", "Tap a pattern to put it on the pouch"},
                      PageCase{"stickers", "StickersButton", "Tap a sticker, drag it, tap the tick"},
                      PageCase{"diamonds", "DiamondsButton", "Tap a diamond, drag it, tap the tick"},
                      PageCase{"spray", "SprayButton", "Pick a colour, then spray the pouch"}),
    testing_support::CaseName());

TEST(Level2Lines, TheCleaningMenuSaysToTapTheToolUntilItIsTapped) {
  testing_support::Player p;
  p.world.service<sdk::AdSdks>().configure(sdk::profile_named("offline"), "");
  p.start_to_menu();
  p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel2));
  p.run_for(1);
  EXPECT_EQ(shown_line(p), "Tap the glowing tool on the left");
  p.tap(scene_paths::step_button("WashButton"));
  p.step();
  EXPECT_NE(shown_line(p), "Tap the glowing tool on the left");
}

TEST(Level2Lines, TheWashingStepSaysWhereToCarryTheBottle) {
  testing_support::Player p;
  p.world.service<sdk::AdSdks>().configure(sdk::profile_named("offline"), "");
  p.start_to_menu();
  p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel2));
  p.run_for(1);
  p.tap(scene_paths::step_button("WashButton"));
  p.step();
  EXPECT_EQ(shown_line(p), "Take the bottle to each water spot");
}

// The band holds about 40 letters on one line at 1280x720; a longer line wraps
// onto the title's ribbon and the pouch.
TEST(Level2Lines, EveryLineFitsTheBandOnOneLine) {
  level2_decorating::Decorating p;
  const GameObject* lines = p.world.find("Canvas/StepInstructions");
  ASSERT_NE(lines, nullptr);
  ASSERT_GT(lines->child_count(), 0u);
  for (const GameObject* line : lines->children()) {
    const std::string& words = line->find_child("Words")->require<ui::Text>().text;
    EXPECT_LE(words.size(), 40u) << words;
  }
}

TEST(Level2Lines, NextSaysWhereItLeads) {
  level2_decorating::Decorating p;
  const GameObject* label = p.world.find(std::string(scene_paths::kLevel2Next) + "/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->require<ui::Text>().text, "Make another pouch");
}

}  // namespace
