/*
 * Checks how a rectangle's anchor, pivot and size turn into local, world and screen coordinates,
 * and how a screen point is mapped back. The placement tests work on bare objects; the world and
 * screen tests put an element under a canvas, because the canvas scale enters the result there.
 * Local y runs upwards and screen y downwards, so vertical signs flip between the two. Tests that
 * leave the screen size alone take (960, 540) as its centre.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::Harness;

namespace {

struct AnchorCase {
  bool parent_has_rect;
  Vec2 parent_size, parent_pivot, anchor, anchored;
  Vec2 expected_local;
};

class AnchoredPosition : public ::testing::TestWithParam<AnchorCase> {};

// The rule is local = anchored + (anchor - parent pivot) * parent size, per axis. With size 400 x
// 200, pivot (0.5, 0.5) and anchor (1, 1), the anchor point lies at (200, 100), so anchored (-10,
// -20) gives local (190, 80).
TEST_P(AnchoredPosition, IsTheLocalPositionSeenFromTheAnchorPoint) {
  const AnchorCase c = GetParam();
  Harness h;
  GameObject& parent = h.object("Parent");
  if (c.parent_has_rect) {
    auto& rect = parent.add<ui::RectTransform>();
    rect.size = c.parent_size;
    rect.pivot = c.parent_pivot;
  }
  GameObject& child = h.object("Child", &parent);
  child.set_local_position({0, 0, 7});
  auto& rect = child.add<ui::RectTransform>();
  rect.anchor = c.anchor;
  rect.set_anchored_position(c.anchored);
  EXPECT_EQ(child.local_position(), (Vec3{c.expected_local.x, c.expected_local.y, 7})) << "z is kept";
  EXPECT_EQ(rect.anchored_position(), c.anchored);
  child.set_local_position({1, 2, 7});
  // Expected local minus anchored is the anchor's offset from the parent's pivot. Subtracting it
  // from the new local position gives the value to expect, so a stored copy of the earlier
  // anchored position would fail here.
  EXPECT_EQ(rect.anchored_position(), Vec2(1, 2) - (c.expected_local - c.anchored)) << "one value, two views";
}

// Without a parent rectangle the anchor (1, 1) adds nothing. The last row uses unequal anchor and
// pivot to catch swapped axes or signs: x is (0 - 1) * 400 + 3 = -397, y is (1 - 0) * 200 - 4 =
// 196.
INSTANTIATE_TEST_SUITE_P(
    Parents, AnchoredPosition,
    ::testing::Values(AnchorCase{false, {}, {}, {1, 1}, {5, 6}, {5, 6}},
                      AnchorCase{true, {400, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5, 6}, {5, 6}},
                      AnchorCase{true, {400, 200}, {0.5f, 0.5f}, {1, 1}, {-10, -20}, {190, 80}},
                      AnchorCase{true, {400, 200}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {-190, -80}},
                      AnchorCase{true, {400, 200}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
                      AnchorCase{true, {400, 200}, {1, 0}, {0, 1}, {3, -4}, {-397, 196}}));

TEST(RectTransform, SetSizeKeepsChildrenAtTheirAnchors) {
  Harness h;
  GameObject& parent = h.object("Parent");
  auto& panel = parent.add<ui::RectTransform>();
  panel.size = {400, 200};
  GameObject& child = h.object("Child", &parent);
  auto& rect = child.add<ui::RectTransform>();
  rect.anchor = {1, 0};
  rect.set_anchored_position({-30, 30});
  // The child was at (200 - 30, -100 + 30) = (170, -70). Keeping its anchored position in the
  // larger panel needs (500 - 30, -300 + 30), so set_size has to rewrite the child's local
  // position.
  panel.set_size({1000, 600});
  EXPECT_EQ(rect.anchored_position(), (Vec2{-30, 30}));
  EXPECT_EQ(child.local_position(), (Vec3{470, -270, 0}));
}

// The minimum is -pivot * size and the maximum (1 - pivot) * size, so x runs from -0.25 * 200 =
// -50 to 0.75 * 200 = 150.
TEST(RectTransform, LocalRectPutsThePivotAtTheOrigin) {
  Harness h;
  auto& rect = h.object("R").add<ui::RectTransform>();
  rect.size = {200, 100};
  rect.pivot = {0.25f, 1};
  const ui::Rect r = rect.local_rect();
  EXPECT_EQ(r.min, (Vec2{-50, -100}));
  EXPECT_EQ(r.max, (Vec2{150, 0}));
}

TEST(RectTransform, WorldCornersFollowTheCanvasScale) {
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  // The element spans 0 to 216 canvas units in x and -54 to 54 in y; 108 units make one world unit
  // here.
  GameObject& e = ui_scene::element(h, canvas.object(), "E", {108, 0}, {216, 108});
  // Filled clockwise from the bottom left, so 0 and 2 are opposite corners.
  Vec3 corners[4];
  e.get<ui::RectTransform>()->world_corners(corners);
  EXPECT_NEAR(corners[0].x, 0, 1e-5);
  EXPECT_NEAR(corners[0].y, -0.5, 1e-5);
  EXPECT_NEAR(corners[2].x, 2, 1e-5);
  EXPECT_NEAR(corners[2].y, 0.5, 1e-5);
  EXPECT_NEAR(corners[1].y, 0.5, 1e-5) << "top left";
  EXPECT_NEAR(corners[3].x, 2, 1e-5) << "bottom right";
}

TEST(RectTransform, ScreenRectBoundsATurnedElement) {
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& e = ui_scene::element(h, canvas.object(), "E", {0, 0}, {100, 100});
  e.set_local_euler({0, 0, 45});
  const ui::Rect r = e.get<ui::RectTransform>()->screen_rect();
  const float half_diagonal = 50 * std::sqrt(2.0f);
  EXPECT_NEAR(r.min.x, 960 - half_diagonal, 1e-2);
  EXPECT_NEAR(r.max.y, 540 + half_diagonal, 1e-2);
}

struct HitCase {
  // Becomes the test's name through CaseName, so names must still differ once punctuation and
  // spaces are '_'.
  const char* name;
  Vec2 pivot;
  Vec2 size;
  Vec3 euler;
  Vec3 scale;
  Vec2 offset;  // from the screen centre, in pixels (y down)
  bool hit;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, HonoursRotationAndScale) {
  const HitCase c = GetParam();
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& e = ui_scene::element(h, canvas.object(), "E", {0, 0}, c.size);
  auto& rect = *e.get<ui::RectTransform>();
  // Changing the pivot after placement leaves the element's origin at the screen centre and only
  // shifts the rectangle around it. Rotation and scale act about that same origin.
  rect.pivot = c.pivot;
  e.set_local_euler(c.euler);
  e.set_local_scale(c.scale);
  EXPECT_EQ(rect.contains_screen_point(Vec2{960, 540} + c.offset), c.hit) << c.name;
}

// With pivot x 0 the rectangle covers 0 to 200, and a scale of -1 turns that into -200 to 0: -150
// hits and 50 misses. A 60 degree tilt about x halves the height, leaving 25 pixels each way, so
// 20 hits and 40 misses. Edges count, yet a rectangle with no visible area is not hit even at its
// centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"inside", {0.5f, 0.5f}, {200, 100}, {}, {1, 1, 1}, {90, 0}, true},
        HitCase{"edge counts", {0.5f, 0.5f}, {200, 100}, {}, {1, 1, 1}, {100, 0}, true},
        HitCase{"beyond the edge", {0.5f, 0.5f}, {200, 100}, {}, {1, 1, 1}, {101, 0}, false},
        HitCase{"turned away", {0.5f, 0.5f}, {200, 100}, {0, 0, 90}, {1, 1, 1}, {90, 0}, false},
        HitCase{"turned onto", {0.5f, 0.5f}, {200, 100}, {0, 0, 90}, {1, 1, 1}, {0, 90}, true},
        HitCase{"mirrored still hit", {0.5f, 0.5f}, {200, 100}, {}, {-1, 1, 1}, {90, 0}, true},
        HitCase{"mirrored left of pivot", {0, 0.5f}, {200, 100}, {}, {-1, 1, 1}, {-150, 0}, true},
        HitCase{"mirrored not right", {0, 0.5f}, {200, 100}, {}, {-1, 1, 1}, {50, 0}, false},
        HitCase{"flipped upside down", {0.5f, 0}, {200, 100}, {}, {1, -1, 1}, {0, 50}, true},
        HitCase{"zero x scale", {0.5f, 0.5f}, {200, 100}, {}, {0, 1, 1}, {0, 0}, false},
        HitCase{"zero y scale", {0.5f, 0.5f}, {200, 100}, {}, {1, 0, 1}, {0, 0}, false},
        HitCase{"zero z scale is still flat art", {0.5f, 0.5f}, {200, 100}, {}, {1, 1, 0}, {0, 0}, true},
        HitCase{"zero size", {0.5f, 0.5f}, {0, 100}, {}, {1, 1, 1}, {0, 0}, false},
        HitCase{"edge-on about y", {0.5f, 0.5f}, {200, 100}, {0, 90, 0}, {1, 1, 1}, {0, 0}, false},
        HitCase{"tilted about x is shorter", {0.5f, 0.5f}, {200, 100}, {60, 0, 0}, {1, 1, 1}, {0, -40}, false},
        HitCase{"tilted about x, near", {0.5f, 0.5f}, {200, 100}, {60, 0, 0}, {1, 1, 1}, {0, -20}, true},
        HitCase{"scaled up", {0.5f, 0.5f}, {200, 100}, {}, {2, 2, 1}, {190, 0}, true}),
    testing_support::CaseName{});

TEST(RectTransform, ScreenToLocalUndoesScaleAndRotation) {
  Harness h;
  h.world.screen() = {3840, 2160};
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& e = ui_scene::element(h, canvas.object(), "E", {0, 0});
  e.set_local_scale({2, 2, 1});
  e.set_local_euler({0, 0, 90});
  const Vec2 local = e.get<ui::RectTransform>()->screen_to_local({1920 + 0, 1080 - 400});
  EXPECT_NEAR(local.x, 100, 1e-3) << "400 px up = 200 canvas units = 100 local units along the turned x";
  EXPECT_NEAR(local.y, 0, 1e-3);
}

}  // namespace
