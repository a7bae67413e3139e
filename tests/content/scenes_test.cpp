/*
 * Registers the game's scenes in a bare harness and checks their build positions, the app's
 * identity and that a scene runs without logged errors or warnings. Scenes are opened in two ways:
 * after the splash, which makes the long-lived records, and directly through open_first_scene,
 * which has to supply those records itself. register_scenes comes before any load or lookup in
 * each test.
 */
#include "content/scenes.h"

#include <gtest/gtest.h>

#include "game/AppIdentity.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct BuildCase {
  const char* name;
  int position;
};

class BuildOrder : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildOrder, PutsEachSceneAtItsPosition) {
  Harness h;
  content::register_scenes(h.world);
  EXPECT_EQ(h.world.scenes().index_of(GetParam().name), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BuildOrder,
                         ::testing::Values(BuildCase{"Splash", 0}, BuildCase{"SplashBar", 1}, BuildCase{"MainMenu", 2},
                                           BuildCase{"LoadingScene", 3}, BuildCase{"Level1", 4},
                                           BuildCase{"Level2", 5}));

TEST(Scenes, TellTheWorldWhoTheAppIs) {
  Harness h;
  content::register_scenes(h.world);
  const auto& identity = h.world.service<AppIdentity>();
  EXPECT_EQ(identity.package_identifier, "com.pouchatelier.craft");
  EXPECT_EQ(identity.store_page(), "https://play.google.com/store/apps/details?id=com.pouchatelier.craft");
  EXPECT_FALSE(identity.version.empty());
}

class EveryScene : public ::testing::TestWithParam<int> {};

TEST_P(EveryScene, BuildsWithoutAFaultOnceTheRecordsExist) {
  Harness h;
  content::register_scenes(h.world);
  // Position 0 is loaded and stepped first because it makes the records the later scenes rely on.
  // For parameter 0 the splash is then loaded a second time over itself.
  h.world.load_scene_now(0);
  h.step();
  h.world.load_scene(GetParam());
  // load_scene only asks for the change, unlike load_scene_now, so frames have to pass before the
  // index is compared.
  h.step(3);
  EXPECT_EQ(h.world.scene_index(), GetParam());
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
  EXPECT_EQ(h.count_log(engine::LogLevel::warning), 0);
}

// The end of Range is not included: positions 0 to 5, the six of BuildOrder.
INSTANTIATE_TEST_SUITE_P(Positions, EveryScene, ::testing::Range(0, 6));

class OpenedFirst : public ::testing::TestWithParam<int> {};

// A scene opened first, without the splash before it (`--scene`), runs as it does
// after the splash: the records that live for the whole run are there, once.
TEST_P(OpenedFirst, RunsWithTheRecordsAndWithoutAFault) {
  Harness h;
  content::register_scenes(h.world);
  content::open_first_scene(h.world, GetParam());
  h.run_for(2.0);
  const auto loads = h.events("scene");
  ASSERT_FALSE(loads.empty());
  // The first load has to be the requested scene itself; a splash slipped in ahead of it would
  // show up here.
  EXPECT_EQ(loads.front().number("index"), GetParam());
  // Exactly one also covers position 0, where the splash makes the records and open_first_scene
  // must not add a second set.
  EXPECT_EQ(h.world.find_all_live<GameManager>().size(), 1u);
  EXPECT_EQ(h.world.find_all_live<SoundManager>().size(), 1u);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
  // The message is built only on failure, when the log holds at least one entry, so back() is
  // valid.
  EXPECT_EQ(h.count_log(engine::LogLevel::warning), 0) << h.log.back().text;
}

INSTANTIATE_TEST_SUITE_P(Positions, OpenedFirst, ::testing::Range(0, 6));

}  // namespace
