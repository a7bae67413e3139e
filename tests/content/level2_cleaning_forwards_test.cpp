// Level 2's cleaning only goes forwards: the towel takes the stains off the dull
// pouch, so the layer the brush then rubs off is the dull pouch just as the towel
// left it, never the stains again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/scene_paths.h"
#include "content/scenes.h"
#include "game/GameManager.h"
#include "level2/Level2Records.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "tests/content/player.h"

namespace {

using engine::GameObject;

class Level2CleaningForwards : public ::testing::TestWithParam<int> {
 protected:
  Level2CleaningForwards() {
    p.world.load_scene_now(0);
    p.step();
    level2_records::game_state(p.world).PouchNumber = GetParam();
    p.world.load_scene(scene_names::kLevel2);
    p.step(3);
  }
  // Shown or not: the clean look waits hidden until brushing begins.
  GameObject& part(const std::string& path) const {
    GameObject* found = p.world.find(scene_paths::work_area(GetParam(), path));
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  const ui::Image& picture(const std::string& path) const { return part(path).require<ui::Image>(); }

  testing_support::Player p;
};

TEST_P(Level2CleaningForwards, TheBrushStartsFromThePouchAsTheTowelLeftIt) {
  const ui::Image& dirt = picture("CleanLook/Dirt/DirtLayer");
  const ui::Image& towelled = picture("DirtyLook/Body");
  EXPECT_EQ(dirt.sprite, towelled.sprite) << "the dull pouch, not the stains the towel took";
  EXPECT_EQ(dirt.color, towelled.color);
  EXPECT_NE(dirt.sprite, picture("DirtyLook/Dust").sprite);
}

INSTANTIATE_TEST_SUITE_P(EveryPouch, Level2CleaningForwards, ::testing::Values(0, 1, 2, 3));

}  // namespace
