// The tools of Level 1 work where the player sees their working end, with a
// tolerance a finger can keep: the bottle's nozzle waters a spot it is near, the
// glue gun glues where its glue falls, and the cutter cuts the dots under its
// wheel, wherever its handle is held.
#include <gtest/gtest.h>

#include <string>

#include "content/cleaning_kit.h"
#include "content/scene_paths.h"
#include "level1/LeftMenuButtons.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/content/level1_steps.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::Player;

// Parts of the tools, from the middle of their pictures (canvas units), as drawn.
constexpr Vec2 kGlueFalls{-146, -64};   // just below the glue gun's nozzle
constexpr Vec2 kWheelCentre{0, -104};   // the cutter's wheel

struct ReachCase {
  std::string name;
  Vec2 off;  // the working end this far from the target (canvas units)
  bool works;
};
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class WorkingPoint : public ::testing::TestWithParam<ReachCase> {
 protected:
  WorkingPoint() { level1_steps::open_level(p); }
  // 0.6 s after the tap the tool has popped in.
  void open_step(int step, const std::string& button) { level1_steps::open_step(p, step, button, 0.6); }
  // Moves `tool` so that its point `part` (from its middle) is `off` from `target`.
  void bring(GameObject& tool, Vec2 part, const GameObject& target, Vec2 off) const {
    const ui::Canvas& canvas = p.need("Canvas").require<ui::Canvas>();
    const engine::Vec3 by = canvas.canvas_to_world(off - part) - canvas.canvas_to_world({0, 0});
    tool.set_world_position(target.world_position() + by);
  }
  GameObject& in_work_area(const std::string& part) const { return p.need(scene_paths::work_area(0, part)); }
  Player p;
};

class Nozzle : public WorkingPoint {};

TEST_P(Nozzle, WatersASpotWithinReachOfTheTip) {
  open_step(0, "Wash");
  GameObject& spot = in_work_area("WashPanel/WaterSpots/Water");
  bring(p.need(scene_paths::tool("Pump")), content::cleaning_kit::kPumpNozzle, spot, GetParam().off);
  p.step(3);
  EXPECT_EQ(spot.get<physics::BoxCollider>() == nullptr, GetParam().works) << "the spot has taken its drop";
}

INSTANTIATE_TEST_SUITE_P(Offsets, Nozzle,
                         ::testing::Values(ReachCase{"on_the_spot", {0, 0}, true},
                                           ReachCase{"a_finger_right", {72, 0}, true},
                                           ReachCase{"a_finger_below", {0, -75}, true},
                                           ReachCase{"well_away", {140, 0}, false}),
                         testing_support::CaseName{});

class GlueFall : public WorkingPoint {};

TEST_P(GlueFall, GluesADropWithinReachOfWhereTheGlueFalls) {
  open_step(3, "Glue");
  GameObject& drop = in_work_area("GluePanel/GlueDrops/GlueDrop");
  bring(p.need(scene_paths::tool("GlueGun")), kGlueFalls, drop, GetParam().off);
  p.run_for(0.5);
  EXPECT_EQ(drop.require<ui::Image>().color.a > 0, GetParam().works) << "glue has begun to fill the drop";
}

INSTANTIATE_TEST_SUITE_P(Offsets, GlueFall,
                         ::testing::Values(ReachCase{"on_the_drop", {0, 0}, true},
                                           ReachCase{"a_finger_right", {62, 0}, true},
                                           ReachCase{"a_finger_above", {0, 62}, true},
                                           ReachCase{"well_away", {130, 0}, false}),
                         testing_support::CaseName{});

class Wheel : public WorkingPoint {
 protected:
  // The fabric laid, the cutter out and past the start mark, as the player does it.
  GameObject& cutter_at_work() {
    open_step(4, "Cut");
    GameObject& cutter = p.need(scene_paths::tool("CutTool")).child(1);
    cutter.set_active(true);
    p.run_for(0.5);
    GameObject& start = *p.need("Canvas/Workbench/Fabric/LineA").find_child("StartPoint");
    bring(cutter, kWheelCentre, start, {0, 0});
    p.step(3);
    return cutter;
  }
  // The highest dot of the line: nothing of the line lies above it, nor close below.
  GameObject& top_dot() const {
    GameObject* top = nullptr;
    for (const char* half : {"LineA", "LineB"})
      for (GameObject* o : p.need(std::string("Canvas/Workbench/Fabric/") + half).children())
        if (o->name() == "Dot" && (!top || o->world_position().y > top->world_position().y)) top = o;
    return *top;
  }
};

TEST_P(Wheel, CutsTheDotsUnderTheWheel) {
  GameObject& cutter = cutter_at_work();
  GameObject& dot = top_dot();
  bring(cutter, kWheelCentre, dot, GetParam().off);
  p.step(3);
  EXPECT_EQ(dot.local_scale().y > 1, GetParam().works) << "the dot has been cut into a slit";
}

INSTANTIATE_TEST_SUITE_P(Offsets, Wheel,
                         ::testing::Values(ReachCase{"centre_on_the_dot", {0, 0}, true},
                                           ReachCase{"rim_on_the_dot", {0, 60}, true},
                                           ReachCase{"to_one_side", {55, 0}, true},
                                           ReachCase{"off_the_wheel", {0, 110}, false}),
                         testing_support::CaseName{});

}  // namespace
