/*
 * Tests scene loading: what is carried over, when a requested load happens and how a bad request
 * is reported. The fixture registers two scenes that each create a "Record" with a Keeper, so
 * loading the second one after the first makes a duplicate. Keeper settles this in on_created,
 * where the first instance registers itself and later ones destroy their own object.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.h"

using engine::GameObject;
using testing_support::Harness;

namespace {

struct Keeper : engine::Component {
  int value = 0;
  void on_created() override {
    // A duplicate must return before the lines below, or it would replace the registered instance
    // and be kept across scenes as well.
    if (engine::instance_of<Keeper>(world())) {
      world().destroy(object());
      return;
    }
    engine::instance_of<Keeper>(world()) = self<Keeper>();
    world().keep_across_scenes(object());
  }
};

struct Loader : engine::Component {
  std::string target;
  bool once = false;
  void on_frame() override {
    if (once) return;
    once = true;
    world().load_scene(target);
  }
};

struct ScenesTest : ::testing::Test {
  ScenesTest() {
    h.world.scenes().add("First", [](engine::World& w) {
      w.create_object("Record").add<Keeper>().value = 1;
      w.create_object("Local");
    });
    h.world.scenes().add("Second", [](engine::World& w) {
      // When a Keeper already exists, on_created has called destroy on this object before value is
      // set, so the code relies on the component staying in memory until later.
      w.create_object("Record").add<Keeper>().value = 2;
      w.create_object("Other");
    });
  }
  Harness h;
};

TEST_F(ScenesTest, PersistentRecordSurvivesAndTheFirstOneWins) {
  h.world.load_scene_now(0);
  ASSERT_TRUE(engine::instance_of<Keeper>(h.world));
  engine::instance_of<Keeper>(h.world)->value = 42;
  h.world.load_scene("Second");
  h.step(2);
  EXPECT_EQ(h.world.scene_name(), "Second");
  EXPECT_EQ(h.world.find("Local"), nullptr);
  EXPECT_NE(h.world.find("Other"), nullptr);
  ASSERT_TRUE(engine::instance_of<Keeper>(h.world));
  EXPECT_EQ(engine::instance_of<Keeper>(h.world)->value, 42);
  int records = 0;
  for (GameObject* r : h.world.roots()) records += r->name() == "Record";
  EXPECT_EQ(records, 1);
}

TEST_F(ScenesTest, LoadTakesEffectAtTheEndOfTheFrameAndIsTraced) {
  h.world.load_scene_now(0);
  h.world.find("Local")->add<Loader>().target = "Second";
  h.step();
  EXPECT_EQ(h.world.scene_name(), "Second");
  auto scenes = h.events("scene");
  // One event is from load_scene_now in the setup and one from the load that Loader requested
  // during frame 1.
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1].text("name"), "Second");
  EXPECT_EQ(scenes[1].number("index"), 1);
  EXPECT_EQ(scenes[1].frame, 1u);
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorLineAndNoLoad) {
  h.world.load_scene_now(0);
  h.world.load_scene("Nowhere");
  // Only indices 0 and 1 are registered, so the bad name and the bad index give one error line
  // each.
  h.world.load_scene(9);
  h.step();
  EXPECT_EQ(h.world.scene_name(), "First");
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 2);
}

TEST_F(ScenesTest, FirstLiveProviderSkipsDisabledAndInactive) {
  struct Provider : engine::Component {};
  GameObject& hidden = h.object("Hidden");
  hidden.add<Provider>();
  hidden.set_active(false);
  Provider& disabled = h.object("Disabled").add<Provider>();
  disabled.set_enabled(false);
  EXPECT_EQ(h.world.find_first_live<Provider>(), nullptr);
  Provider& live = h.object("Live").add<Provider>();
  EXPECT_EQ(h.world.find_first_live<Provider>(), &live);
}

}  // namespace
