/*
 * Builds a menu with two hidden panels for one value of SceneSelection and checks which panel
 * MenuOpening has switched on: AfterLevel1Panel for 1, StartPanel for 0 and 2. The value is stored
 * before the build and no frame is stepped afterwards, so the choice has to be complete when build
 * returns.
 */
#include <gtest/gtest.h>

#include "game/MenuOpening.h"
#include "tests/game/game_world.h"

using testing_support::GameWorld;

namespace {

struct OpeningCase {
  int scene_selection;
  bool start_shown;
};

class MenuOpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(MenuOpeningTest, ShowsThePouchChoiceOnlyAfterLevel1) {
  GameWorld h;
  h.add_records();
  engine::instance_of<GameManager>(h.world)->SceneSelection = GetParam().scene_selection;
  engine::GameObject* start = nullptr;
  engine::GameObject* pouches = nullptr;
  h.world.build([&] {
    auto& menu = h.object("Menu");
    start = &h.object("StartPanel", &menu);
    pouches = &h.object("PouchPanel", &menu);
    // Both panels start hidden, so a panel that is showing later was switched on by MenuOpening.
    start->set_active(false);
    pouches->set_active(false);
    auto& opening = menu.add<MenuOpening>();
    opening.StartPanel = start->ref();
    opening.AfterLevel1Panel = pouches->ref();
  });
  EXPECT_EQ(start->active_self(), GetParam().start_shown);
  EXPECT_EQ(pouches->active_self(), !GetParam().start_shown);
}

INSTANTIATE_TEST_SUITE_P(Selections, MenuOpeningTest,
                         ::testing::Values(OpeningCase{0, true}, OpeningCase{1, false}, OpeningCase{2, true}));

}  // namespace
