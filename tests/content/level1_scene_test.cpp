// The Level 1 scene built for every pouch shape and design, as the menus leave the
// game state record: no fault while it starts, and the names, tags and wiring the
// Level 1 behaviours look for.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "level1/Fabrics.h"
#include "level1/LeftMenuButtons.h"
#include "level1/Press.h"
#include "platform/engine/object.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/button.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;

struct Choice {
  int pouch;
  int design;
};
void PrintTo(const Choice& c, std::ostream* out) { *out << "pouch " << c.pouch << ", design " << c.design; }

// Gives 4 * 12 = 48 choices, and each parameterised test below builds the scene anew for every one
// of them.
std::vector<Choice> every_choice() {
  std::vector<Choice> out;
  for (int pouch = 0; pouch < 4; ++pouch)
    for (int design = 0; design < 12; ++design) out.push_back({pouch, design});
  return out;
}

// The start-up records, then Level 1 with the player's choice.
struct Level1Scene : testing_support::Harness {
  // Scene 0 comes first because it makes the GameManager that the next lines write to, and the
  // choice must be in that record before Level 1 is loaded.
  explicit Level1Scene(Choice choice) {
    content::register_scenes(world);
    world.load_scene_now(0);
    step();
    engine::instance_of<GameManager>(world)->PouchNumber = choice.pouch;
    engine::instance_of<GameManager>(world)->LevelNumber = choice.design;
    world.load_scene(scene_names::kLevel1);
    step(3);
  }
  LeftMenuButtons& menu() { return *engine::instance_of<LeftMenuButtons>(world); }
  // Reads the pouch number from the record at each call, so it follows the record and not the
  // Choice the scene was built with.
  GameObject& area() { return *menu().Cases.at(static_cast<std::size_t>(engine::instance_of<GameManager>(world)->PouchNumber)); }
  // Objects of a name at or under `root`, shown or not.
  static std::vector<GameObject*> named(GameObject& root, const std::string& name) {
    // Depth first, parent before children. The search goes on below a match, so an object nested
    // in another of the same name is counted too.
    std::vector<GameObject*> out;
    if (root.name() == name) out.push_back(&root);
    for (GameObject* child : root.children())
      for (GameObject* o : named(*child, name)) out.push_back(o);
    return out;
  }
  // Covers hidden objects as well, which the tests need for parts that start switched off, such as
  // the WaterDrop.
  std::vector<GameObject*> everywhere(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* root : world.roots())
      for (GameObject* o : named(*root, name)) out.push_back(o);
    return out;
  }
};

class EveryChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(EveryChoice, StartsWithoutAFaultOnTheChosenPouch) {
  Level1Scene s(GetParam());
  EXPECT_EQ(s.world.scene_name(), "Level1");
  EXPECT_EQ(s.count_log(engine::LogLevel::error), 0);
  EXPECT_EQ(s.count_log(engine::LogLevel::warning), 0);
  // Exactly the chosen pouch may be active: with pouch 2, Cases[2] is on and the others are off.
  for (std::size_t p = 0; p < s.menu().Cases.size(); ++p)
    EXPECT_EQ(s.menu().Cases[p]->active_self(), static_cast<int>(p) == GetParam().pouch) << p;
}

TEST_P(EveryChoice, HasWhatTheToolsLookForOnThePouch) {
  Level1Scene s(GetParam());
  GameObject& area = s.area();
  EXPECT_EQ(Level1Scene::named(area, "Water").size(), 10u);
  EXPECT_EQ(Level1Scene::named(area, "GlueDrop").size(), 4u);
  for (const char* name : {"GlueDropKeychain", "GlueDropSticker", "KeyChainDefault", "StickerDefault"})
    EXPECT_EQ(Level1Scene::named(area, name).size(), 1u) << name;
  // Stops the test before child(14) is asked for, which needs fifteen children.
  ASSERT_GE(area.child_count(), 15u);
  // The hands the items hide: child 14 points at the keychain's spot, child 10 at the sticker's.
  EXPECT_EQ(Level1Scene::named(area, "KeyChainDefault").front()->get<Press>()->obj, area.child(14).ref());
  EXPECT_EQ(Level1Scene::named(area, "StickerDefault").front()->get<Press>()->obj, area.child(10).ref());
}

TEST_P(EveryChoice, HasTheCuttingAreaTheWaterDropAndTheStepButtons) {
  Level1Scene s(GetParam());
  EXPECT_EQ(s.everywhere("CutFabric").size(), 1u);
  EXPECT_EQ(s.everywhere("StartPoint").size(), 1u);
  // A lower bound, so that pouches with different numbers of dots can all pass.
  EXPECT_GE(s.everywhere("Dot").size(), 110u);
  const std::vector<GameObject*> drops = s.everywhere("WaterDrop");
  // Must be an ASSERT, since front() on an empty vector is undefined.
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops.front()->tag(), "WaterDrop");
  EXPECT_FALSE(drops.front()->active_self());
  EXPECT_EQ(s.menu().Buttons.at(5)->name(), "KeyChain");
  EXPECT_EQ(s.menu().Buttons.at(6)->name(), "Sticker");
}

TEST_P(EveryChoice, HidesTheStepsTheDesignHasNot) {
  Level1Scene s(GetParam());
  // Button 5 is the keychain step and button 6 the sticker step. Design 5 loses only the keychain,
  // designs 10 and 11 lose only the sticker, and the other designs keep both.
  EXPECT_EQ(s.menu().Buttons.at(5)->active_self(), GetParam().design != 5);
  EXPECT_EQ(s.menu().Buttons.at(6)->active_self(), GetParam().design <= 9);
}

TEST_P(EveryChoice, GivesEveryPouchTheDesignsFabric) {
  Level1Scene s(GetParam());
  // The cutting area is hidden until step 4, so its behaviour is read where it sits.
  const Fabrics& fabrics = *s.menu().Fabric->get<Fabrics>();
  // Design 7, for example, must give "level1/fabric7.svg" in all four pouches' lists and in the
  // cutting area's list, at index 7 in each.
  const std::string fabric = "level1/fabric" + std::to_string(GetParam().design) + ".svg";
  ASSERT_EQ(fabrics.allCases.size(), 4u);
  const auto design = static_cast<std::size_t>(GetParam().design);
  for (const Case& pouch : fabrics.allCases) EXPECT_EQ(pouch._sprites.at(design).asset, fabric);
  EXPECT_EQ(fabrics.Cutting_Fabrics.at(design).asset, fabric);
}

INSTANTIATE_TEST_SUITE_P(PouchesAndDesigns, EveryChoice, ::testing::ValuesIn(every_choice()));

// Comparing whole vectors also fixes the number of step buttons at seven, with the first as the
// due one.
TEST(Level1Scene, OnlyTheDueStepIsClickableAtTheStart) {
  Level1Scene s({0, 0});
  std::vector<bool> clickable;
  for (const engine::ObjectRef& b : s.menu().Buttons) clickable.push_back(b->get<ui::Button>()->enabled());
  EXPECT_EQ(clickable, (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_FALSE(s.menu().DoneButton->get<ui::Button>()->enabled());
}

TEST(Level1Scene, NextSitsOnAnObjectNamedLevel1AndLeadsToTheMainMenu) {
  Level1Scene s({1, 2});
  GameObject& next = *s.menu().Next;
  EXPECT_EQ(next.name(), "Level1");
  EXPECT_FALSE(next.active_self());
  // The button starts hidden, so it is shown before it is clicked.
  next.set_active(true);
  next.get<ui::Button>()->click();
  s.step();
  EXPECT_EQ(engine::instance_of<GameManager>(s.world)->SceneSelection, 1);
  EXPECT_EQ(engine::instance_of<GameManager>(s.world)->SceneName, "MainMenu");
  // The click does not lead straight to the menu: the record names MainMenu as the goal while the
  // world is in the loading scene.
  EXPECT_EQ(s.world.scene_name(), "LoadingScene");
}

// The pouch wears its fabric on a square layer cut to its outline.
TEST(Level1Scene, ThePouchsFabricLayerShowsOnlyInsideItsOutline) {
  // The middle cell must be covered and two opposite corner cells bare, so neither a full square
  // nor an empty mask would pass.
  Level1Scene s({2, 0});
  const auto* shape = s.area().get<surfaces::ScratchSurface>();
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->is_live());
  EXPECT_TRUE(shape->covered(shape->width() / 2, shape->height() / 2));
  EXPECT_FALSE(shape->covered(0, 0));
  EXPECT_FALSE(shape->covered(shape->width() - 1, shape->height() - 1));
}

}  // namespace
