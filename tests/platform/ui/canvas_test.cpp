/*
 * Checks how a canvas fits itself to the screen and converts between screen pixels, canvas units
 * and world units. The parameterised screens share one table of expected scale factors and sizes,
 * used first for the layout and then for round trips through the conversions. Other tests cover
 * anchored children when the screen changes or the scene is still being built, the lookup of the
 * canvas an object belongs to, and the pointer service. The last suite joins these parts: finger
 * events reach a small drag component, which moves its element by converted screen deltas.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/ui/pointer_input.h"
#include "tests/platform/ui/ui_scene.h"

using engine::Vec2;
using testing_support::Harness;

namespace {

// The scale factor is height / 1080 and the canvas size is the screen divided by it. For 800 x 600
// that is 0.5556, giving 1440 x 1080 units: the height stays 1080 and the width follows the aspect
// ratio.
struct ScreenCase {
  int width, height;
  float scale_factor;
  Vec2 canvas_size;
};

class CanvasScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScreens, ScaleFactorFollowsScreenHeightAndCanvasFillsTheScreen) {
  const ScreenCase c = GetParam();
  Harness h;
  // The size is set before the canvas exists, so the values can be checked straight away without
  // stepping a frame.
  h.world.screen() = {c.width, c.height};
  ui::Canvas& canvas = ui_scene::canvas(h);
  EXPECT_FLOAT_EQ(canvas.scale_factor(), c.scale_factor);
  EXPECT_NEAR(canvas.size().x, c.canvas_size.x, 1e-3);
  EXPECT_NEAR(canvas.size().y, c.canvas_size.y, 1e-3);
  const auto* rect = canvas.object().get<ui::RectTransform>();
  ASSERT_NE(rect, nullptr) << "the canvas keeps a rectangle for its children to anchor to";
  EXPECT_EQ(rect->size, canvas.size());
  // The canvas's 1080 units of height span 10 world units whatever the resolution, so the top
  // edge, 540 units up, lies at 540 * 10 / 1080 = 5.
  EXPECT_FLOAT_EQ(canvas.object().local_scale().y, 10.0f / 1080.0f);
  EXPECT_NEAR(canvas.canvas_to_world({0, canvas.size().y / 2}).y, 5.0, 1e-5) << "top edge at half the view";
}

TEST_P(CanvasScreens, ScreenCanvasAndWorldRoundTrip) {
  const ScreenCase c = GetParam();
  Harness h;
  h.world.screen() = {c.width, c.height};
  ui::Canvas& canvas = ui_scene::canvas(h);
  const float w = static_cast<float>(c.width), ht = static_cast<float>(c.height);
  const Vec2 half = canvas.size() / 2;
  EXPECT_NEAR(canvas.screen_to_canvas({w / 2, ht / 2}).x, 0, 1e-3);
  EXPECT_NEAR(canvas.screen_to_canvas({w / 2, ht / 2}).y, 0, 1e-3);
  EXPECT_NEAR(canvas.screen_to_canvas({0, 0}).x, -half.x, 1e-2) << "top left pixel";
  EXPECT_NEAR(canvas.screen_to_canvas({0, 0}).y, half.y, 1e-2) << "canvas y grows upwards";
  // Two opposite corners and two uneven inner points, so that a swapped axis or a missing y flip
  // can't cancel out as it would at the centre.
  for (const Vec2 p : {Vec2{0, 0}, Vec2{w, ht}, Vec2{w * 0.25f, ht * 0.8f}, Vec2{17, ht - 3}}) {
    const Vec2 local = canvas.screen_to_canvas(p);
    const Vec2 back = canvas.canvas_to_screen(local);
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
    // Going from pixel to world directly and going through canvas units must agree, or drawn
    // elements and touches would drift apart.
    const Vec2 world = h.world.screen().screen_to_world(p);
    EXPECT_NEAR(canvas.canvas_to_world(local).x, world.x, 1e-4);
    EXPECT_NEAR(canvas.canvas_to_world(local).y, world.y, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScreens,
                         ::testing::Values(ScreenCase{1920, 1080, 1, {1920, 1080}},
                                           ScreenCase{3840, 2160, 2, {1920, 1080}},
                                           ScreenCase{1280, 720, 2.0f / 3, {1920, 1080}},
                                           ScreenCase{2400, 1080, 1, {2400, 1080}},
                                           ScreenCase{800, 600, 600.0f / 1080, {1440, 1080}}));

TEST(Canvas, ScreenDeltaBecomesCanvasUnitsWithYUp) {
  Harness h;
  h.world.screen() = {3840, 2160};
  ui::Canvas& canvas = ui_scene::canvas(h);
  // The scale factor is 2160 / 1080 = 2, so 100 pixels become 50 units and 40 pixels downwards
  // become -20. A delta has no origin, so no screen centre is subtracted.
  EXPECT_EQ(canvas.screen_delta_to_canvas({100, 40}), (Vec2{50, -20}));
}

// Widening the screen to 2400 moves the canvas's right edge from 960 to 1200 units off centre. The
// element stays 60 units inside it, at 1140, which is pixel 1200 + 1140 = 2340.
TEST(Canvas, ResizedScreenKeepsEdgeAnchoredElementsAtTheirEdge) {
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  engine::GameObject& corner = ui_scene::element(h, canvas.object(), "Corner", {0, 0});
  auto& rect = *corner.get<ui::RectTransform>();
  rect.anchor = {1, 1};
  rect.set_anchored_position({-60, -60});
  h.world.screen() = {2400, 1080};
  h.step();
  EXPECT_EQ(rect.anchored_position(), (Vec2{-60, -60}));
  EXPECT_NEAR(ui_scene::centre_on_screen(corner).x, 2400 - 60, 1e-2);
  EXPECT_NEAR(ui_scene::centre_on_screen(corner).y, 60, 1e-2);
}

TEST(Canvas, ChildrenPlacedWhileTheSceneIsBuiltKeepTheirAnchoredPositions) {
  Harness h;
  engine::GameObject* child = nullptr;
  // Canvas and child are created inside one build call, with the anchor and position set before it
  // returns. The position must survive whatever sizing the canvas gets in that time.
  h.world.build([&] {
    engine::GameObject& root = h.object("Canvas");
    root.add<ui::Canvas>();
    child = &ui_scene::element(h, root, "TopRight", {0, 0});
    child->get<ui::RectTransform>()->anchor = {1, 1};
    child->get<ui::RectTransform>()->set_anchored_position({-50, -50});
  });
  EXPECT_EQ(child->get<ui::RectTransform>()->anchored_position(), (Vec2{-50, -50}));
  EXPECT_NEAR(ui_scene::centre_on_screen(*child).x, 1920 - 50, 1e-2);
}

TEST(Canvas, CanvasOfFindsTheNearestCanvasAtOrAbove) {
  Harness h;
  ui::Canvas& outer = ui_scene::canvas(h, "Outer");
  engine::GameObject& panel = ui_scene::element(h, outer.object(), "Panel", {0, 0});
  // The inner canvas sits below a panel of the outer one, so a search that went straight to the
  // root would return the wrong canvas for "Deep".
  ui::Canvas& inner = h.object("Inner", &panel).add<ui::Canvas>();
  engine::GameObject& deep = ui_scene::element(h, inner.object(), "Deep", {0, 0});
  EXPECT_EQ(ui::canvas_of(panel), &outer);
  EXPECT_EQ(ui::canvas_of(outer.object()), &outer);
  EXPECT_EQ(ui::canvas_of(deep), &inner);
  EXPECT_EQ(ui::canvas_of(h.object("Loose")), nullptr);
}

TEST(Canvas, ACanvasStartsThePointerInputService) {
  Harness h;
  EXPECT_EQ(h.world.find_service<ui::PointerInput>(), nullptr);
  ui_scene::canvas(h);
  EXPECT_NE(h.world.find_service<ui::PointerInput>(), nullptr);
}

// Moves its element with the finger, as the game's drag behaviour does.
struct TinyDrag : engine::Component {
  unsigned handled_events() const override { return engine::kDragMove; }
  void on_drag_move(const engine::PointerEvent& e) override {
    auto* rect = object().get<ui::RectTransform>();
    // The event's delta is in screen pixels with y down, while the anchored position is in canvas
    // units with y up. Adding it unconverted would move the element twice as far as the finger at
    // scale factor 2, and the wrong way vertically.
    rect->set_anchored_position(rect->anchored_position() + ui::canvas_of(object())->screen_delta_to_canvas(e.delta));
  }
};

// Directions are in screen space: {0, 1} slides down the screen, so the expected canvas move is
// {0, -50}.
struct DragCase {
  int steps;  // the 100 pixels are covered in this many equal moves
  Vec2 direction;
  Vec2 expected_move;
};

class FingerDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(FingerDrag, HundredPixelsOnScaleFactorTwoMoveTheElementFiftyCanvasUnits) {
  const DragCase c = GetParam();
  Harness h;
  h.world.screen() = {3840, 2160};
  ui::Canvas& canvas = ui_scene::canvas(h);
  // Starts away from the centre, so the check measures a change of position and not an absolute
  // one.
  engine::GameObject& piece = ui_scene::element(h, canvas.object(), "Piece", {100, 50}, {300, 300});
  piece.add<TinyDrag>();
  const Vec2 start = ui_scene::centre_on_screen(piece);
  ui_scene::Finger finger{h};
  finger.down(start);
  // With 100 steps each move is one pixel, so the first four stay below the drag threshold. Their
  // distance isn't lost, because the first drag step carries all movement since the press; that is
  // why each step count ends at the same 50 units.
  for (int i = 1; i <= c.steps; ++i) finger.move(start + c.direction * (100.0f * i / c.steps));
  finger.up(start + c.direction * 100.0f);
  const Vec2 moved = piece.get<ui::RectTransform>()->anchored_position() - Vec2{100, 50};
  EXPECT_NEAR(moved.x, c.expected_move.x, 1e-3);
  EXPECT_NEAR(moved.y, c.expected_move.y, 1e-3);
  EXPECT_NEAR(ui_scene::centre_on_screen(piece).x, start.x + c.direction.x * 100, 1e-2) << "stays under the finger";
}

INSTANTIATE_TEST_SUITE_P(Moves, FingerDrag,
                         ::testing::Values(DragCase{1, {1, 0}, {50, 0}}, DragCase{10, {1, 0}, {50, 0}},
                                           DragCase{100, {1, 0}, {50, 0}}, DragCase{20, {0, 1}, {0, -50}},
                                           DragCase{50, {-1, 0}, {-50, 0}}));

}  // namespace
