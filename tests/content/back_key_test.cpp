#include "content/back_key.h"

#include <gtest/gtest.h>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "tests/support/harness.h"

namespace {

struct BackKeyTest : ::testing::Test {
  BackKeyTest() {
    content::register_scenes(h.world);
    h.world.load_scene_now(0);  // the first scene makes the records
  }
  void open(const char* scene) {
    h.world.load_scene_now(h.world.scenes().index_of(scene));
    h.step();
  }
  testing_support::Harness h;
};

TEST_F(BackKeyTest, OnTheMainMenuItAsksToQuit) {
  open(scene_names::kMainMenu);
  EXPECT_FALSE(content::go_back(h.world));
}

TEST_F(BackKeyTest, InALevelItGoesToTheMainMenuThroughTheLoadingScene) {
  for (const char* level : {scene_names::kLevel1, scene_names::kLevel2}) {
    open(level);
    EXPECT_TRUE(content::go_back(h.world)) << level;
    h.step();
    EXPECT_EQ(h.world.scene_name(), scene_names::kLoadingScene) << level;
    EXPECT_EQ(GameManager::Instance(h.world)->SceneName, scene_names::kMainMenu) << level;
  }
}

TEST_F(BackKeyTest, DuringTheSplashItWaits) {
  EXPECT_TRUE(content::go_back(h.world));
  h.step();
  EXPECT_EQ(h.world.scene_name(), scene_names::kSplash);
}

}  // namespace
