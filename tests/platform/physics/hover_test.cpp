/*
 * Places boxes in a world, puts a finger on the screen and checks which object gets hover-begin
 * and hover-end as frames are stepped. One object at a time is hovered, the topmost under a finger
 * that is down, and that choice is made anew in each step, so it can change while the finger
 * rests. Journals write to a shared list, from which contact lines are filtered out before
 * comparing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/contact_service.h"
#include "platform/ui/canvas.h"
#include "tests/platform/physics/contact_journal.h"
#include "tests/support/harness.h"

using engine::GameObject;
using engine::Vec2;
using physics::BoxCollider;
using physics_testing::ContactJournal;
using Lines = std::vector<std::string>;

namespace {

class HoverTest : public ::testing::Test {
 protected:
  // A box of `size` world units centred at world (x, y), far from every other box.
  GameObject& target(const std::string& label, float x, float y, float size = 1, GameObject* parent = nullptr) {
    GameObject& o = h.object(label, parent);
    // Set in world space after the parent is given, so x and y hold under a parent too. The box
    // size stays local and follows the parent's scale.
    o.set_world_position({x, y, 0});
    o.add<BoxCollider>(Vec2{size, size});
    o.add<ContactJournal>(&lines, label);
    return o;
  }
  // The finger as the input step leaves it, at a world point.
  void finger(bool down, Vec2 world_point) {
    // Converts with the screen size of this moment, so a test that changes the screen has to do so
    // first.
    h.world.input().set_finger(down, h.world.screen().world_to_screen(world_point));
  }
  // The pointer-over lines only: overlapping targets also hear their contacts.
  Lines take() {
    Lines hovers;
    for (const std::string& line : std::exchange(lines, {}))
      if (line.find("hover") != std::string::npos) hovers.push_back(line);
    return hovers;
  }

  testing_support::Harness h;
  Lines lines;
};

TEST_F(HoverTest, EntersWhenTheFingerComesOnAndLeavesWhenItSlidesOffOrLifts) {
  target("t", 2, 1);
  finger(true, {-3, -3});
  h.step();
  EXPECT_EQ(take(), Lines{});
  // The box covers 1.5 to 2.5 by 0.5 to 1.5, so this point is inside, while (3, 1) further down is
  // outside.
  finger(true, {2.2f, 1.3f});
  h.step(3);
  EXPECT_EQ(take(), Lines{"2 t hover-begin"}) << "once on entering, nothing while it stays";
  finger(true, {3, 1});
  h.step();
  EXPECT_EQ(take(), Lines{"5 t hover-end"});
  finger(true, {2, 1});
  h.step();
  // The finger lifts without moving, so the end in frame 7 comes from the lift alone.
  finger(false, {2, 1});
  h.step();
  EXPECT_EQ(take(), (Lines{"6 t hover-begin", "7 t hover-end"}));
  EXPECT_FALSE(h.world.service<physics::ContactService>().hovered());
}

TEST_F(HoverTest, FingerGoingDownOnTheColliderEntersAtOnce) {
  GameObject& t = target("t", -4, 2);
  finger(true, {-4.4f, 2.4f});
  h.step();
  EXPECT_EQ(take(), Lines{"1 t hover-begin"});
  EXPECT_EQ(h.world.service<physics::ContactService>().hovered(), t.ref());
}

TEST_F(HoverTest, LiftedFingerOverAColliderHoversNothing) {
  target("t", 0, 0);
  finger(false, {0, 0});
  h.step(2);
  EXPECT_EQ(take(), Lines{});
}

TEST_F(HoverTest, TopmostOfOverlappingCollidersTakesTheFinger) {
  GameObject& back = target("back", 0, 0, 4);
  target("front", 0, 0, 2);
  target("child", 0.5f, 0, 1, &back);
  // All three boxes hold this point. Drawn parent first, then children, then later siblings, the
  // order is back, child, front, so front is on top.
  finger(true, {0.5f, 0});
  h.step();
  EXPECT_EQ(take(), Lines{"1 front hover-begin"}) << "the later sibling draws over the earlier one and its child";
  // Front ends at x = 1 and so does child; back, reaching to 2, is the one left.
  finger(true, {1.5f, 0});
  h.step();
  EXPECT_EQ(take(), (Lines{"2 front hover-end", "2 back hover-begin"}));
}

TEST_F(HoverTest, ChildDrawsOverItsParent) {
  GameObject& parent = target("parent", 0, 0, 4);
  target("child", 1, 1, 1, &parent);
  finger(true, {1, 1});
  h.step();
  EXPECT_EQ(take(), Lines{"1 child hover-begin"});
}

TEST_F(HoverTest, CanvasesGoBySortOrderAboveTheWorldOutsideThem) {
  GameObject& front = h.object("Front");
  ui::Canvas& front_canvas = front.add<ui::Canvas>();
  front_canvas.sort_order = 1;
  GameObject& back = h.object("Back");
  back.add<ui::Canvas>();
  // Boxes of 200 canvas units, under two world units across.
  target("front", 0, 0, 200, &front);
  target("back", 0, 0, 200, &back);
  target("loose", 0, 0, 4);
  finger(true, {0, 0});
  h.step();
  EXPECT_EQ(take(), Lines{"1 front hover-begin"}) << "the higher sort order is on top, though earlier in the hierarchy";
  // The finger rests, so the change of hover comes from the sort order alone.
  front_canvas.sort_order = -1;
  h.step();
  EXPECT_EQ(take(), (Lines{"2 front hover-end", "2 back hover-begin"}));
  // Beyond both canvas boxes, which reach less than one unit from the centre, but inside loose,
  // which reaches two.
  finger(true, {1.5f, 0});
  h.step();
  EXPECT_EQ(take(), (Lines{"3 back hover-end", "3 loose hover-begin"}))
      << "outside every canvas is beneath them, though last in the hierarchy";
}

TEST_F(HoverTest, SlidingFromOneColliderToAnAdjacentOneLeavesBeforeEntering) {
  target("left", 0, 0);
  target("right", 1, 0);
  // The boxes meet at x = 0.5, so going from 0.2 to 0.8 swaps the target within one frame, the end
  // first.
  finger(true, {0.2f, 0});
  h.step();
  finger(true, {0.8f, 0});
  h.step();
  EXPECT_EQ(take(), (Lines{"1 left hover-begin", "2 left hover-end", "2 right hover-begin"}));
}

TEST_F(HoverTest, TwoCollidersOfOneObjectAreOneHover) {
  GameObject& wide = target("wide", 0, 0);
  // The circle covers 0.5 to 1.5 along x. Hover is kept per object, so passing from box to circle
  // at 1.2 gives neither an end nor a new begin.
  wide.add<physics::CircleCollider>(0.5f, Vec2{1, 0});
  finger(true, {0, 0});
  h.step();
  finger(true, {1.2f, 0});
  h.step();
  EXPECT_EQ(take(), Lines{"1 wide hover-begin"});
}

TEST_F(HoverTest, DisabledColliderUnderTheFingerEndsTheHover) {
  GameObject& t = target("t", 0, 0);
  ContactJournal& second = t.add<ContactJournal>(&lines, "t2");
  finger(true, {0, 0});
  h.step();
  t.get<BoxCollider>()->set_enabled(false);
  // Disabled after hearing the begin, this journal misses the end that the first one gets.
  second.set_enabled(false);
  h.step(2);
  EXPECT_EQ(take(), (Lines{"1 t hover-begin", "1 t2 hover-begin", "2 t hover-end"}))
      << "every live component hears it; the disabled one does not";
}

TEST_F(HoverTest, FollowsTheScreenSize) {
  // The finger is given in pixels below, not through finger(), so the expected place does not lean
  // on world_to_screen: 400 + 4 * 60 = 640.
  h.world.screen() = {800, 600};
  target("t", 4, 0);
  // 60 pixels a world unit on a screen 600 pixels high; the centre is at (400, 300).
  h.world.input().set_finger(true, {400 + 4 * 60.0f, 300});
  h.step();
  EXPECT_EQ(take(), Lines{"1 t hover-begin"});
}

}  // namespace
