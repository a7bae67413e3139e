// The water spot that is due stays in view: a bottle the player lets go of over
// the pouch does not stay there, standing over the spot it should be carried to.
#include <gtest/gtest.h>

#include "content/scene_paths.h"
#include "platform/engine/input.h"
#include "platform/ui/rect_transform.h"
#include "tests/content/level1_steps.h"
#include "tests/content/player.h"

namespace {

using engine::FingerAction;
using engine::Vec2;

Vec2 screen_middle(const engine::GameObject& o) { return o.require<ui::RectTransform>().screen_rect().center(); }

TEST(Level1WashSpot, ABottleLetGoOfOverTheSpotGoesBackAndLeavesItInView) {
  testing_support::Player p;
  level1_steps::open_level(p);
  p.run_for(0.6);  // the menu comes in
  p.tap(scene_paths::step_button("Wash"));
  p.run_for(0.6);
  const engine::GameObject& pump = p.need(scene_paths::tool("Pump"));
  const engine::GameObject& spot = p.need(scene_paths::work_area(0, "WashPanel/WaterSpots")).child(0);
  const Vec2 from = screen_middle(pump);
  const Vec2 to = screen_middle(spot);
  p.world.input().push({FingerAction::down, from});
  p.step();
  constexpr int kMoves = 10;
  for (int k = 1; k <= kMoves; ++k) {
    p.world.input().push({FingerAction::move, from + (to - from) * (static_cast<float>(k) / kMoves)});
    p.step();
  }
  ASSERT_TRUE(pump.require<ui::RectTransform>().screen_rect().contains(to)) << "the bottle is over the spot";
  p.world.input().push({FingerAction::up, to});
  p.step();
  p.run_for(1.5);
  ASSERT_TRUE(spot.active_in_hierarchy());
  EXPECT_FALSE(pump.require<ui::RectTransform>().screen_rect().contains(to));
}

}  // namespace
