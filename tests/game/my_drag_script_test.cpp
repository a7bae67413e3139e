/*
 * Drags a canvas element with simulated finger events and checks where MyDragScript leaves it.
 * Each test calls tool() first, because the other helpers look the element up by name, then sets
 * fields on the returned script and sends a press, moves and a release, one frame per event.
 * Finger positions are screen pixels with y growing downwards, while element positions are canvas
 * units with y growing upwards, so the two y signs are opposite.
 */
#include <gtest/gtest.h>

#include "game/MyDragScript.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "tests/support/harness.h"

using engine::FingerAction;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;

namespace {

constexpr float kWorldPerUnit = 10.0f / 1080.0f;

// A canvas with one draggable tool (400 x 400 units) carrying a child picture,
// driven through real finger events.
struct DragTest : ::testing::Test {
  DragTest() { h.world.service<ui::PointerInput>(); }

  // The element is placed before the script is added and the first frame runs, because the script
  // remembers that place as its start. At the default height one pixel equals one canvas unit.
  MyDragScript& tool(Vec2 at, int screen_height = 1080) {
    h.world.screen().height = screen_height;
    h.world.screen().width = screen_height * 16 / 9;
    auto& canvas_object = h.object("Canvas");
    auto& canvas = canvas_object.add<ui::Canvas>();
    auto& element = h.object("Tool", &canvas_object);
    element.add<ui::RectTransform>().size = {400, 400};
    element.add<ui::Image>();
    element.add<ui::CanvasGroup>();
    element.set_local_position({at.x, at.y, 0});
    auto& picture = h.object("Picture", &element);
    picture.add<ui::RectTransform>().size = {300, 300};
    // The picture covers the middle of the tool, so it must not catch the finger's ray, or the
    // press would not land on the tool itself.
    picture.add<ui::Image>().raycast_target = false;
    auto& drag = element.add<MyDragScript>();
    drag.canvas = canvas.self<ui::Canvas>();
    // Clamping is off unless a test asks for it, since limits left at zero would hold the element
    // at the origin.
    drag.ClampType = Clamping::NonClamp;
    drag.RotateObj = picture.ref();
    h.step();
    return drag;
  }
  Vec2 centre_on_screen() const { return h.world.find("Tool")->get<ui::RectTransform>()->screen_rect().center(); }
  void finger(FingerAction action, Vec2 at) {
    h.world.input().push({action, at});
    h.step();
  }
  // Down on the tool's centre (plus `offset` pixels), slide by `by` pixels in `steps` moves.
  Vec2 drag_by(Vec2 by, int steps = 4, Vec2 offset = {}) {
    // The start is read once, so the points do not shift while the element moves. With by = {100,
    // 0} and four steps the moves land 25, 50, 75 and 100 pixels along. The finger is still down
    // on return, and the caller lifts it at the returned point.
    const Vec2 from = centre_on_screen() + offset;
    finger(FingerAction::down, from);
    for (int i = 1; i <= steps; ++i) finger(FingerAction::move, from + by * (static_cast<float>(i) / steps));
    return from + by;
  }
  void drag_and_release(Vec2 by, int steps = 4) { finger(FingerAction::up, drag_by(by, steps)); }
  engine::GameObject& element() const { return *h.world.find("Tool"); }
  engine::GameObject& picture() const { return *h.world.find("Canvas/Tool/Picture"); }

  Harness h;
};

TEST_F(DragTest, TheElementFollowsTheFingerInCanvasUnits) {
  // At 2160 pixels one canvas unit takes two pixels, so a slide of 100 pixels moves the element 50
  // units.
  tool({0, 0}, 2160);
  drag_and_release({100, 0});
  EXPECT_NEAR(element().local_position().x, 50, 1e-3);
  EXPECT_NEAR(element().local_position().y, 0, 1e-3);
}

TEST_F(DragTest, AFingerMovingUpTheScreenMovesTheElementUp) {
  tool({0, 0});
  drag_and_release({30, -80});
  EXPECT_NEAR(element().local_position().x, 30, 1e-3);
  EXPECT_NEAR(element().local_position().y, 80, 1e-3);
}

TEST_F(DragTest, WithPivotTheElementJumpsUnderTheFingerOnPress) {
  auto& drag = tool({0, 0});
  drag.GrabArea = GrabPoint::Pivot;
  element().set_local_position({0, 0, 3});
  // The press is 150 right and 60 up from the centre, still inside the tool's half size of 200.
  // The centre jumps to that point, while the depth of 3 units has to survive the jump.
  finger(FingerAction::down, centre_on_screen() + Vec2{150, -60});
  EXPECT_NEAR(element().local_position().x, 150, 1e-2);
  EXPECT_NEAR(element().local_position().y, 60, 1e-2);
  EXPECT_NEAR(element().world_position().z, 3 * kWorldPerUnit, 1e-5);
}

TEST_F(DragTest, WithAnyWhereThePressDoesNotMoveTheElement) {
  tool({0, 0});
  finger(FingerAction::down, centre_on_screen() + Vec2{150, -60});
  EXPECT_EQ(element().local_position(), (Vec3{0, 0, 0}));
}

TEST_F(DragTest, ClampingInLocalCoordinatesHoldsTheElementInsideItsLimits) {
  auto& drag = tool({0, 0});
  drag.ClampType = Clamping::Clamp;
  drag.Type = PositionType::LocalPosition;
  drag.X1 = -100;
  drag.X2 = 100;
  drag.Y1 = -50;
  drag.Y2 = 50;
  // Z is not a limit but the depth a clamped element is given.
  drag.Z = -7;
  drag_and_release({150, 0});
  EXPECT_EQ(element().local_position(), (Vec3{100, 0, -7}));
  // From {100, 0} this would lead to {-300, 200}; each axis is held separately, giving {-100, 50}.
  drag_and_release({-400, -200});
  EXPECT_EQ(element().local_position(), (Vec3{-100, 50, -7}));
}

TEST_F(DragTest, ClampingInWorldCoordinatesUsesWorldLimits) {
  auto& drag = tool({0, 0});
  drag.ClampType = Clamping::Clamp;
  drag.Type = PositionType::Position;
  drag.X1 = -2.2f;
  drag.X2 = 2.2f;
  drag.Y1 = -1;
  drag.Y2 = 1;
  // 600 canvas units are about 5.56 world units, well past the limit of 2.2.
  drag_and_release({600, 0});
  EXPECT_NEAR(element().world_position().x, 2.2f, 1e-4);
  EXPECT_NEAR(element().world_position().z, 0, 1e-6);
}

// Zero limits are real limits and do not mean "unlimited": an element that stood at {40, 40} ends
// at the origin.
TEST_F(DragTest, ClampingWithAllLimitsAtZeroPinsTheElement) {
  auto& drag = tool({40, 40});
  drag.ClampType = Clamping::Clamp;
  drag.Type = PositionType::LocalPosition;
  drag_and_release({100, 100});
  EXPECT_EQ(element().local_position(), (Vec3{0, 0, 0}));
}

TEST_F(DragTest, CrossingTheLineMirrorsThePictureOnceEachWay) {
  auto& drag = tool({20, 0});
  drag.Rotate = RotatePoint::Yes;
  drag.RotateX = 0;
  const Vec2 from = centre_on_screen();
  finger(FingerAction::down, from);
  finger(FingerAction::move, from + Vec2{-25, 0});  // x = -5
  EXPECT_FLOAT_EQ(picture().local_scale().x, -1);
  EXPECT_FLOAT_EQ(picture().local_scale().z, 0);
  EXPECT_FLOAT_EQ(element().local_scale().x, -1);
  EXPECT_FLOAT_EQ(element().local_scale().z, 0);
  // The element is now at x = -40. The scale must stay at -1, so the mirroring happens on the
  // crossing and not on each move spent beyond the line.
  finger(FingerAction::move, from + Vec2{-60, 0});  // still left of the line
  EXPECT_FLOAT_EQ(picture().local_scale().x, -1);
  EXPECT_FLOAT_EQ(element().local_scale().x, -1);
  finger(FingerAction::move, from + Vec2{10, 0});  // back across
  EXPECT_FLOAT_EQ(picture().local_scale().x, 1);
  EXPECT_FLOAT_EQ(element().local_scale().x, 1);
  finger(FingerAction::up, from + Vec2{10, 0});
}

TEST_F(DragTest, OnTheLineCountsAsItsRightSide) {
  auto& drag = tool({20, 0});
  drag.Rotate = RotatePoint::Yes;
  drag.RotateX = 0;
  // The drag ends at exactly x = 0, and the unchanged scale shows that only x below RotateX counts
  // as the left side.
  drag_and_release({-20, 0});
  EXPECT_FLOAT_EQ(picture().local_scale().x, 1);
  EXPECT_FLOAT_EQ(element().local_scale().x, 1);
}

struct ReturnCase {
  const char* name;
  PositionType type;
};

// Runs the return tests once with world and once with local coordinates; the expected end point is
// the same in both.
class ReturnToStart : public DragTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnToStart, FastPutsTheElementBackAtOnce) {
  auto& drag = tool({30, -20});
  drag.Position = OnUpPosition::StartPosition;
  drag.MovetoStart = Movement::Fast;
  drag.Type = GetParam().type;
  // The drop point is {230, -110}, and the element must be back by the end of the release frame.
  drag_and_release({200, 90});
  EXPECT_NEAR(element().local_position().x, 30, 1e-3);
  EXPECT_NEAR(element().local_position().y, -20, 1e-3);
}

TEST_P(ReturnToStart, SmoothReachesTheStartExactlyOneSecondAfterRelease) {
  auto& drag = tool({30, -20});
  drag.Position = OnUpPosition::StartPosition;
  drag.MovetoStart = Movement::Smooth;
  drag.Type = GetParam().type;
  drag_and_release({200, 90});  // the release frame starts the glide
  const double released = h.world.time().game_time;
  h.run_for(0.5);
  const float halfway = element().local_position().x;
  // The glide runs from x = 230 to x = 30, so a value at least half a unit from both ends shows it
  // is really under way.
  EXPECT_GT(halfway, 30.5f);
  EXPECT_LT(halfway, 229.5f);
  // Runs to one frame short of a full second after the release, whatever time the first half took.
  // The element must still be off its start there, and the next frame must complete the glide.
  h.run_for(1.0 - (h.world.time().game_time - released) - Harness::kDt);
  EXPECT_GT(element().local_position().x, 30.001f);
  h.step();
  EXPECT_NEAR(h.world.time().game_time - released, 1.0, 1e-6);
  EXPECT_NEAR(element().local_position().x, 30, 1e-4);
  EXPECT_NEAR(element().local_position().y, -20, 1e-4);
  // Further frames must not carry the element past the start.
  h.run_for(0.5);
  EXPECT_NEAR(element().local_position().x, 30, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ReturnToStart,
                         ::testing::Values(ReturnCase{"world", PositionType::Position},
                                           ReturnCase{"local", PositionType::LocalPosition}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, TheStartIsWhereTheElementStoodAtCreation) {
  auto& drag = tool({30, -20});
  drag.Position = OnUpPosition::StartPosition;
  drag.MovetoStart = Movement::Fast;
  drag.Type = PositionType::LocalPosition;
  // Moving the element after creation must not change the remembered start, which is kept in world
  // units in StartPosition and in canvas units in LocalPosition.
  element().set_local_position({-300, 100, 0});
  drag_and_release({50, 0});
  EXPECT_NEAR(element().local_position().x, 30, 1e-3);
  EXPECT_NEAR(drag.StartPosition.x, 30 * kWorldPerUnit, 1e-5);
  EXPECT_NEAR(drag.LocalPosition.y, -20, 1e-5);
}

TEST_F(DragTest, CurrentPositionLeavesTheElementWhereItWasDropped) {
  tool({0, 0});
  drag_and_release({120, 0});
  // Waits longer than the one-second glide, so a late return would show up.
  h.run_for(1.5);
  EXPECT_NEAR(element().local_position().x, 120, 1e-3);
}

TEST_F(DragTest, TheCarriedElementLetsRaysThroughUntilTheDragEnds) {
  tool({0, 0});
  const Vec2 at = drag_by({50, 0});
  EXPECT_FALSE(element().get<ui::CanvasGroup>()->blocks_raycasts);
  finger(FingerAction::up, at);
  EXPECT_TRUE(element().get<ui::CanvasGroup>()->blocks_raycasts);
}

TEST_F(DragTest, ADisabledBehaviourIgnoresPressAndDrag) {
  auto& drag = tool({0, 0});
  // With these settings an enabled script would jump under the finger on the press, so an unmoved
  // element shows that the press was ignored.
  drag.GrabArea = GrabPoint::Pivot;
  drag.Position = OnUpPosition::StartPosition;
  drag.set_enabled(false);
  finger(FingerAction::down, centre_on_screen() + Vec2{100, 0});
  EXPECT_EQ(element().local_position(), (Vec3{0, 0, 0}));
  const Vec2 from = centre_on_screen() + Vec2{100, 0};
  finger(FingerAction::move, from + Vec2{80, 0});
  finger(FingerAction::up, from + Vec2{80, 0});
  EXPECT_EQ(element().local_position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(element().get<ui::CanvasGroup>()->blocks_raycasts);
}

}  // namespace
