// The yes-or-no cards say what is really kept: quitting keeps the unlocks and the
// sound setting (a pouch in progress is not kept), leaving a level loses the work
// on the pouch, and in Level 2 the decorating tools already tried still count
// when the next visit counts towards Done, as the game state keeps that count.
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "game/SceneNames.h"
#include "platform/ui/text.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::Player;

struct CardCase {
  const char* name;
  const char* scene;
  const char* card;
  const char* detail;
};

class QuestionCardText : public ::testing::TestWithParam<CardCase>, public Player {};

TEST_P(QuestionCardText, SaysOnlyWhatIsReallyKept) {
  const CardCase& c = GetParam();
  start_to_menu();
  if (c.scene != std::string(scene_names::kMainMenu)) {
    world.load_scene_now(world.scenes().index_of(c.scene));
    step();
  }
  const engine::GameObject* detail = world.find(std::string(c.card) + "/Card/Detail");
  ASSERT_NE(detail, nullptr) << c.card;
  EXPECT_EQ(detail->get<ui::Text>()->text, c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, QuestionCardText,
    ::testing::Values(CardCase{"Quit", scene_names::kMainMenu, "Canvas/QuitQuestion",
                               "Your unlocks and sound setting stay saved."},
                      CardCase{"LeaveLevel1", scene_names::kLevel1, "Canvas/LeaveQuestion",
                               "The work on it will be lost; your unlocks stay."},
                      CardCase{"LeaveLevel2", scene_names::kLevel2, "Canvas/LeaveQuestion",
                               "Its decorations will be lost; the tools you tried still count next time."}),
    testing_support::CaseName{});

// What the Level 2 card promises holds: the count of tools tried survives leaving
// through the card and coming back to decorate another pouch.
TEST(LeavingLevel2, TheToolsTriedStillCountOnTheNextVisit) {
  Player p;
  p.start_to_menu();
  p.world.load_scene_now(p.world.scenes().index_of(scene_names::kLevel2));
  p.run_for(3.1);  // the opening interstitial
  const std::string detail = p.need("Canvas/LeaveQuestion/Card/Detail").get<ui::Text>()->text;
  EXPECT_NE(detail.find("still count next time"), std::string::npos) << detail;
  engine::instance_of<GameManager>(p.world)->Count = 2;  // two decorating tools tried
  engine::instance_of<GameManager>(p.world)->SceneSelection = 1;  // Level 2 was reached from Level 1
  p.tap("Back");
  p.run_for(0.4);
  p.tap("Canvas/LeaveQuestion/Card/Yes");
  ASSERT_TRUE(p.run_until_scene(scene_names::kMainMenu, 8));
  p.tap("Pouch1");
  ASSERT_TRUE(p.run_until_scene(scene_names::kLevel2, 8));
  EXPECT_EQ(engine::instance_of<GameManager>(p.world)->Count, 2);
}

}  // namespace
