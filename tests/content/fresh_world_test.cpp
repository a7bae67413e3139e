/*
 * Checks that what one run keeps in its world is not seen by the next. A first Player goes from
 * start-up into a scene, show_all wakes the objects there, and the run proves that the expected
 * instance slots are filled before it changes the ad statuses and the reward delegate. That Player
 * is local to play_a_run_into, so it is destroyed before the test makes a second one and reads the
 * same accessors, which must then answer empty, NotLoaded and no delegate. Without the checks in
 * the first run, the second half could pass with nothing ever having been set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AppOpenRequest.h"
#include "ads/Handler.h"
#include "ads/LoadingAds.h"
#include "ads/adsManager.h"
#include "content/promotion.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "game/Loading.h"
#include "game/SceneNames.h"
#include "game/SoundManager.h"
#include "game/cpManager.h"
#include "level1/Brush.h"
#include "level1/DragFabric.h"
#include "level1/EnableItem.h"
#include "level1/EnableSticker.h"
#include "level1/Fabrics.h"
#include "level1/GlueGun.h"
#include "level1/LeftMenuButtons.h"
#include "level1/Press.h"
#include "platform/engine/world.h"
#include "tests/content/player.h"

using testing_support::Player;

namespace {

// Stands in for the app-open ad manager, which registers itself as it is made.
struct AppOpen : AppOpenRequest {
  // Fills the slot that the "AppOpenRequest" probe of every_instance reads.
  void on_created() override { engine::instance_of<AppOpenRequest>(world()) = self<AppOpenRequest>(); }
  void ShowAdIfAvailable() override {}
};

// Wraps instance_of, whose type is fixed at compile time, in a probe that a loop can call, with a
// name for matching and for failure messages.
struct Named {
  std::string name;
  std::function<bool(engine::World&)> held;
};

// Built once and shared by both runs; each probe takes the world as its argument, so the list
// itself carries nothing from one run to the next.
const std::vector<Named>& every_instance() {
  static const std::vector<Named> all = {
      {"GameManager", [](engine::World& w) { return static_cast<bool>(engine::instance_of<GameManager>(w)); }},
      {"SoundManager", [](engine::World& w) { return static_cast<bool>(engine::instance_of<SoundManager>(w)); }},
      {"GotoScene", [](engine::World& w) { return static_cast<bool>(engine::instance_of<GotoScene>(w)); }},
      {"Loading", [](engine::World& w) { return static_cast<bool>(engine::instance_of<Loading>(w)); }},
      {"adsManager", [](engine::World& w) { return static_cast<bool>(engine::instance_of<adsManager>(w)); }},
      {"AppOpenRequest", [](engine::World& w) { return static_cast<bool>(engine::instance_of<AppOpenRequest>(w)); }},
      {"cpManager", [](engine::World& w) { return static_cast<bool>(engine::instance_of<cpManager>(w)); }},
      {"LeftMenuButtons", [](engine::World& w) { return static_cast<bool>(engine::instance_of<LeftMenuButtons>(w)); }},
      {"GlueGun", [](engine::World& w) { return static_cast<bool>(engine::instance_of<GlueGun>(w)); }},
      {"DragFabric", [](engine::World& w) { return static_cast<bool>(engine::instance_of<DragFabric>(w)); }},
      {"Press", [](engine::World& w) { return static_cast<bool>(engine::instance_of<Press>(w)); }},
      {"Brush", [](engine::World& w) { return static_cast<bool>(engine::instance_of<Brush>(w)); }},
      {"EnableSticker", [](engine::World& w) { return static_cast<bool>(engine::instance_of<EnableSticker>(w)); }},
      {"Fabrics", [](engine::World& w) { return static_cast<bool>(engine::instance_of<Fabrics>(w)); }},
      {"EnableItem", [](engine::World& w) { return static_cast<bool>(engine::instance_of<EnableItem>(w)); }},
  };
  return all;
}

// Shows every object, so that each behaviour of the scene has been made.
void show_all(engine::GameObject& o) {
  // The walk goes on below objects that were hidden, so a panel inside a hidden panel is reached
  // too.
  o.set_active(true);
  for (engine::GameObject* child : o.children()) show_all(*child);
}

// Gives pointers rather than values, so that the first run can write through the same list that
// the second run reads.
std::vector<AdsLoadingStatus*> ad_statuses(engine::World& w) {
  return {&Handler::rAdStatus(w),         &Handler::riAdStatus(w),
          &Handler::iAdStatus(w),         &Handler::smallBannerStatus(w),
          &Handler::small2ndBannerStatus(w), &Handler::mediumBannerStatus(w)};
}

// The start-up records, every class-wide value set, then the run stops in `scene`.
void play_a_run_into(const std::string& scene, const std::vector<std::string>& expected_held) {
  Player p;
  // A promotion server that refuses every connection: the panel's manager is made all the same.
  content::set_promotion_base(p.world, "http://127.0.0.1:9");
  p.start_to_menu();
  // Kept across scenes before load_scene is called, so that the object and its slot outlast the
  // change of scene.
  p.world.keep_across_scenes(p.world.create_object("AppOpen"));
  p.world.find("AppOpen")->add<AppOpen>();
  engine::instance_of<GameManager>(p.world)->SceneName = scene_names::kMainMenu;
  p.world.load_scene(scene);
  p.step();
  // A failed ASSERT leaves only this function; the calling test goes on to its second world with
  // the failure already recorded.
  ASSERT_EQ(p.world.scene_name(), scene);
  for (engine::GameObject* root : p.world.roots()) show_all(*root);
  p.step();
  for (const std::string& name : expected_held) {
    // A name that every_instance does not list leaves this false, so a misspelt entry in an
    // EndCase fails instead of passing unnoticed.
    bool found = false;
    for (const Named& instance : every_instance())
      if (instance.name == name) found = instance.held(p.world);
    EXPECT_TRUE(found) << name << " is not held in " << scene;
  }
  // Any value but NotLoaded would serve, since NotLoaded is what the second world must report.
  for (AdsLoadingStatus* status : ad_statuses(p.world)) *status = AdsLoadingStatus::Loaded;
  LoadingAds::Notify(p.world) = RewardUserDelegate(*engine::instance_of<GameManager>(p.world), "after", [] {});
  // Shows that a set delegate converts to true, which gives the later EXPECT_FALSE its meaning.
  ASSERT_TRUE(static_cast<bool>(LoadingAds::Notify(p.world)));
}

// Names left out of `held` are not checked in the first run, so the list is a minimum and not the
// full set.
struct EndCase {
  std::string scene;
  std::vector<std::string> held;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.scene; }

struct FreshWorldTest : ::testing::TestWithParam<EndCase> {};

TEST_P(FreshWorldTest, ASecondWorldSeesNothingOfTheFirst) {
  play_a_run_into(GetParam().scene, GetParam().held);
  // start_to_menu is not called on this Player, so a filled slot here could not come from a
  // start-up of its own.
  Player second;
  for (const Named& instance : every_instance()) EXPECT_FALSE(instance.held(second.world)) << instance.name;
  for (AdsLoadingStatus* status : ad_statuses(second.world)) EXPECT_EQ(*status, AdsLoadingStatus::NotLoaded);
  EXPECT_FALSE(static_cast<bool>(LoadingAds::Notify(second.world)));
}

// The records made at start-up live in every run; the loading scene and Level 1 add their own.
INSTANTIATE_TEST_SUITE_P(
    Runs, FreshWorldTest,
    ::testing::Values(
        EndCase{scene_names::kLoadingScene,
                {"GameManager", "SoundManager", "adsManager", "AppOpenRequest", "cpManager", "Loading"}},
        EndCase{scene_names::kLevel1,
                {"GameManager", "SoundManager", "adsManager", "AppOpenRequest", "cpManager", "GotoScene",
                 "LeftMenuButtons", "GlueGun", "DragFabric", "Press", "Brush", "EnableSticker", "Fabrics",
                 "EnableItem"}}));

}  // namespace
