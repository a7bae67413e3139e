/*
 * Checks the scene switch behind the buttons. SceneName() plays the click, writes the target into
 * the GameManager record and opens LoadingScene with the next step, leaving the target in the
 * record. The name of the object holding the switcher decides SceneSelection, while the ad actions
 * only store a request in the preferences.
 */
#include <gtest/gtest.h>

#include "game/GotoScene.h"
#include "tests/game/game_world.h"

using testing_support::GameWorld;

namespace {

struct GotoSceneTest : ::testing::Test {
  GotoSceneTest() {
    h.world.scenes().add("Menu", [](engine::World&) {});
    h.world.scenes().add("LoadingScene", [](engine::World& w) { w.create_object("LoadingMarker"); });
    h.world.load_scene_now(0);
    // The tests dereference the GameManager record, so it has to exist before their bodies run.
    h.add_records();
  }
  GotoScene& switcher_on(const std::string& name) { return h.object(name).add<GotoScene>(); }
  GameWorld h;
};

struct SelectionCase {
  const char* object_name;
  int before;
  int after;
};

class SceneSelectionRule : public GotoSceneTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SceneSelectionRule, FollowsTheNameOfTheAskingObject) {
  engine::instance_of<GameManager>(h.world)->SceneSelection = GetParam().before;
  switcher_on(GetParam().object_name).SceneName("MainMenu");
  EXPECT_EQ(engine::instance_of<GameManager>(h.world)->SceneSelection, GetParam().after);
}

TEST_P(SceneSelectionRule, IsTheSameForTheCustomizedAction) {
  engine::instance_of<GameManager>(h.world)->SceneSelection = GetParam().before;
  switcher_on(GetParam().object_name).SceneNameCustomized("MainMenu");
  EXPECT_EQ(engine::instance_of<GameManager>(h.world)->SceneSelection, GetParam().after);
}

// Level1 gives 1 and Level2 gives 0 whatever was there before. Back runs from both values to show
// that it leaves them alone, and level1 staying at 0 shows that case matters.
INSTANTIATE_TEST_SUITE_P(Names, SceneSelectionRule,
                         ::testing::Values(SelectionCase{"Level1", 0, 1}, SelectionCase{"Level1", 1, 1},
                                           SelectionCase{"Level2", 1, 0}, SelectionCase{"Level2", 0, 0},
                                           SelectionCase{"Back", 1, 1}, SelectionCase{"Back", 0, 0},
                                           SelectionCase{"level1", 0, 0}));

TEST_F(GotoSceneTest, PlaysTheClickOpensTheLoadingSceneAfterTheFrameAndLeavesTheTarget) {
  switcher_on("Play").SceneName("Level1");
  EXPECT_EQ(h.cues(), std::vector<std::int64_t>{0});
  EXPECT_EQ(h.world.scene_name(), "Menu");
  EXPECT_EQ(engine::instance_of<GameManager>(h.world)->SceneName, "Level1");
  h.step();
  EXPECT_EQ(h.world.scene_name(), "LoadingScene");
  EXPECT_EQ(engine::instance_of<GameManager>(h.world)->SceneName, "Level1");
}

TEST_F(GotoSceneTest, TheInstanceIsTheSwitcherCreatedLast) {
  switcher_on("First");
  auto& last = switcher_on("Second");
  // Here the newest object wins, the reverse of GameManager, where the first one stays.
  EXPECT_EQ(engine::instance_of<GotoScene>(h.world).get(), &last);
}

TEST_F(GotoSceneTest, AdRequestActionsStoreFiveAndDoNotChangeTheScene) {
  auto& switcher = switcher_on("Ads");
  switcher.showAds();
  EXPECT_EQ(h.world.preferences().get_int("showAds"), 5);
  // The two requests have separate keys, so the first action must leave the second key at 0.
  EXPECT_EQ(h.world.preferences().get_int("showAds2"), 0);
  switcher.showAds2();
  EXPECT_EQ(h.world.preferences().get_int("showAds2"), 5);
  h.step();
  EXPECT_EQ(h.world.scene_name(), "Menu");
  EXPECT_TRUE(h.cues().empty());
}

}  // namespace
