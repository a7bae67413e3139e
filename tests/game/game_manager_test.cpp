/*
 * Checks that a world keeps a single game record: the first GameManager stays the instance and
 * carries its values through scene loads, while a later copy is removed.
 */
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

TEST(GameManager, TheFirstRecordWinsAndKeepsItsValuesAcrossScenes) {
  Harness h;
  h.world.scenes().add(
      "First", [](engine::World& w) { w.create_object("GameManager").add<GameManager>().SceneName = "MainMenu"; });
  h.world.scenes().add("Second", [](engine::World& w) {
    auto& copy = w.create_object("GameManager").add<GameManager>();
    copy.SceneName = "Level2";
    copy.PouchNumber = 9;
  });
  h.world.load_scene_now(0);
  GameManager* first = engine::instance_of<GameManager>(h.world).get();
  ASSERT_NE(first, nullptr);
  first->PouchNumber = 3;
  first->Count = 4;
  h.world.load_scene("Second");
  h.step(2);
  EXPECT_EQ(h.world.scene_name(), "Second");
  EXPECT_EQ(engine::instance_of<GameManager>(h.world).get(), first);
  EXPECT_EQ(first->SceneName, "MainMenu");
  EXPECT_EQ(first->PouchNumber, 3);
  EXPECT_EQ(first->Count, 4);
  // The second scene's copy must be gone, not just passed over by instance_of(), and its pouch
  // number 9 must not have replaced the 3.
  EXPECT_EQ(h.world.find_all_live<GameManager>().size(), 1u);
  EXPECT_TRUE(first->object().is_persistent());
}

TEST(GameManager, ANewRunStartsWithoutARecord) {
  {
    Harness h;
    h.world.create_object("GameManager").add<GameManager>();
    ASSERT_TRUE(engine::instance_of<GameManager>(h.world));
  }
  // The first harness has ended with its block, so a record held outside the world would still be
  // found here.
  Harness again;
  EXPECT_FALSE(engine::instance_of<GameManager>(again.world));
  auto& fresh = again.world.create_object("GameManager").add<GameManager>();
  EXPECT_EQ(engine::instance_of<GameManager>(again.world).get(), &fresh);
}

}  // namespace
