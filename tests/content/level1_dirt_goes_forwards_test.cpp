// The pouch only ever gets cleaner: the towel takes part of the dirt with the
// water, and the brush starts on the dirt just as the towel left it, never on a
// pouch that was clean a moment ago.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/cleaning_kit.h"
#include "content/scene_paths.h"
#include "level1/LeftMenuButtons.h"
#include "level1/Towel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/content/level1_steps.h"
#include "tests/content/player.h"

namespace {

class Level1Dirt : public ::testing::Test {
 protected:
  Level1Dirt() { level1_steps::open_level(p); }
  // Each drop rubbed until it goes, as ten passes of the towel would.
  void towel_every_drop() {
    p.tap(scene_paths::step_button("Towel"));
    p.run_for(0.6);
    Towel& towel = p.need(scene_paths::tool("Towel")).require<Towel>();
    std::vector<engine::ObjectRef> drops;
    for (engine::GameObject* spot : water_spots().children())
      for (engine::GameObject* child : spot->children())
        if (child->tag() == "WaterDrop") drops.push_back(child->ref());
    ASSERT_EQ(drops.size(), 10u) << "the wash left a drop on every spot";
    for (const engine::ObjectRef& drop : drops)
      while (drop.get()) {
        towel.on_contact_begin({drop, {}});
        p.step();
      }
  }
  engine::GameObject& water_spots() const { return level1_steps::water_spots(p); }
  float dirt_seen(const std::string& layer) const {
    const engine::GameObject* o = p.world.find(scene_paths::work_area(0, layer));
    return o && o->active_in_hierarchy() ? o->require<ui::Image>().color.a : 0;
  }
  testing_support::Player p;
};

TEST_F(Level1Dirt, TheBrushStartsOnTheDirtTheTowelLeft) {
  level1_steps::wash_every_spot(p);
  const float before_the_towel = dirt_seen("WashPanel/Dust");
  towel_every_drop();
  p.run_for(2);
  const float after_the_towel = dirt_seen("WashPanel/Dust");
  EXPECT_GT(after_the_towel, 0) << "some dirt is left for the brush";
  EXPECT_LT(after_the_towel, before_the_towel) << "the towel took some";
  const std::string dust = p.need(scene_paths::work_area(0, "WashPanel/Dust")).require<ui::Image>().sprite.asset;
  p.tap(scene_paths::step_button("Dry"));
  p.run_for(0.6);
  EXPECT_FLOAT_EQ(dirt_seen("BrushPanel/Dirt/DirtLayer"), after_the_towel);
  EXPECT_EQ(p.need(scene_paths::work_area(0, "BrushPanel/Dirt/DirtLayer")).require<ui::Image>().sprite.asset, dust)
      << "the same dirt, not another picture";
}

}  // namespace
