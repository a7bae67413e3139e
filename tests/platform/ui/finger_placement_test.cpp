/*
 * Checks that a finger on screens of several sizes is turned into the right world point, and that
 * an object can be jumped to that point. The fixture sets the screen and the finger from the case
 * before either function runs. One test reads the point itself, the other moves a child of a
 * shifted and scaled parent and reads its world position.
 */
#include "platform/ui/finger_placement.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;

// The view is 10 world units high whatever the screen, centred on the origin,
// with y up: a finger at the screen's top left corner of a 16:9 screen is at
// (-80/9, 5) in the world.
struct FingerCase {
  const char* name;
  int width, height;
  Vec2 finger;    // screen pixels, y down
  Vec2 expected;  // world units
};

class FingerPlacement : public ::testing::TestWithParam<FingerCase> {
 protected:
  void SetUp() override {
    h.world.screen() = {GetParam().width, GetParam().height};
    h.world.input().set_finger(true, GetParam().finger);
    // The parent's offset and scale make local and world positions differ: the tool starts at
    // world z 4 + 1 * 1.5 = 5.5, which the jump must keep.
    holder.set_local_position({3, -2, 4});
    holder.set_local_scale({2, 2, 1});
    tool.set_local_position({1, 1, 1.5f});
  }

  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& holder = h.object("Holder");
  GameObject& tool = h.object("Tool", &holder);
};

TEST_P(FingerPlacement, FingerPointIsOnTheCanvasPlane) {
  const Vec3 point = ui::finger_on_canvas_plane(canvas);
  EXPECT_NEAR(point.x, GetParam().expected.x, 1e-4);
  EXPECT_NEAR(point.y, GetParam().expected.y, 1e-4);
  EXPECT_NEAR(point.z, 0, 1e-6);
}

TEST_P(FingerPlacement, ToolUnderAMovedParentLandsUnderTheFingerAndKeepsItsDepth) {
  ui::jump_to_finger(tool, canvas);
  const Vec3 placed = tool.world_position();
  EXPECT_NEAR(placed.x, GetParam().expected.x, 1e-4) << "a world x, not a local one";
  EXPECT_NEAR(placed.y, GetParam().expected.y, 1e-4);
  EXPECT_NEAR(placed.z, 5.5f, 1e-5) << "the tool's own world z, not the canvas plane's";
}

// On the 2400 x 1000 screen one world unit is 100 pixels, so (1800, 250) is 600 right of and 250
// above the centre: (6, 2.5).
INSTANTIATE_TEST_SUITE_P(
    Screens, FingerPlacement,
    ::testing::Values(FingerCase{"CentreOfReferenceScreen", 1920, 1080, {960, 540}, {0, 0}},
                      FingerCase{"TopLeftOfReferenceScreen", 1920, 1080, {0, 0}, {-80.0f / 9, 5}},
                      FingerCase{"BottomRightOfSmallerScreen", 1280, 720, {1280, 720}, {80.0f / 9, -5}},
                      FingerCase{"QuarterDownOnAWideScreen", 2400, 1000, {1800, 250}, {6, 2.5f}}),
    testing_support::CaseName{});

}  // namespace
