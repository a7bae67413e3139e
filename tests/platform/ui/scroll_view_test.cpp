/*
 * Drags a finger across a viewport and checks where its content ends up. Each finger call runs one
 * frame, so the scroll view gets the drag through the normal input step. The content moves by the
 * finger's distance divided by the canvas scale, on the enabled axes, and is then held within
 * limits set by the two sizes.
 */
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

struct ScrollCase {
  const char* name;
  bool horizontal, vertical;
  Vec2 content_size;
  Vec2 finger_move;  // screen pixels on a 3840 x 2160 screen (scale factor 2)
  Vec2 expected_content;  // the content's local position afterwards
};

class Scrolling : public ::testing::TestWithParam<ScrollCase> {};

// A 400 x 200 viewport at the canvas centre; the content starts centred on it.
TEST_P(Scrolling, ContentFollowsTheDragAndKeepsCoveringTheViewport) {
  const ScrollCase c = GetParam();
  Harness h;
  h.world.screen() = {3840, 2160};
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& viewport = ui_scene::element(h, canvas.object(), "Viewport", {0, 0}, {400, 200});
  GameObject& content = ui_scene::element(h, viewport, "Content", {0, 0}, c.content_size);
  auto& scroll = viewport.add<ui::ScrollView>();
  scroll.content = content.ref();
  scroll.horizontal = c.horizontal;
  scroll.vertical = c.vertical;
  ui_scene::Finger finger{h};
  const Vec2 start{1920, 1080};
  // The drag is split into two moves, yet the expected positions count the full distance from the
  // press, so no part may be lost while the drag is being recognised.
  finger.down(start);
  finger.move(start + c.finger_move * 0.5f);
  finger.move(start + c.finger_move);
  finger.up(start + c.finger_move);
  EXPECT_NEAR(content.local_position().x, c.expected_content.x, 1e-3) << c.name;
  EXPECT_NEAR(content.local_position().y, c.expected_content.y, 1e-3) << c.name;
}

// Content 1000 wide in a viewport of 400 can shift (1000 - 400) / 2 = 300 either way, so a drag
// worth 1000 units stops at 300. Content smaller than the viewport has no such range: at width 200
// its left edge is held at -200, putting its centre at -100, and at height 100 its top is held at
// 100, putting its centre at 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scrolling,
    ::testing::Values(ScrollCase{"horizontal follows at half speed", true, false, {1000, 200}, {-200, 0}, {-100, 0}},
                      ScrollCase{"vertical axis locked", true, false, {1000, 600}, {-200, 80}, {-100, 0}},
                      ScrollCase{"vertical, screen down is canvas down", false, true, {400, 600}, {30, 100}, {0, -50}},
                      ScrollCase{"stops at the right end", true, false, {1000, 200}, {-2000, 0}, {-300, 0}},
                      ScrollCase{"stops at the left end", true, false, {1000, 200}, {2000, 0}, {300, 0}},
                      ScrollCase{"both axes", true, true, {1000, 600}, {100, -100}, {50, 50}},
                      ScrollCase{"smaller content pinned to the left", true, false, {200, 200}, {-100, 0}, {-100, 0}},
                      ScrollCase{"shorter content pinned to the top", false, true, {400, 100}, {0, 40}, {0, 50}}),
    testing_support::CaseName{});

// An unset content reference must be tolerated: the drag logs no error and does not move the
// viewport instead.
TEST(ScrollView, WithoutContentADragDoesNothing) {
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& viewport = ui_scene::element(h, canvas.object(), "Viewport", {0, 0}, {400, 200});
  viewport.add<ui::ScrollView>();
  ui_scene::Finger finger{h};
  finger.down({960, 540});
  finger.move({900, 540});
  finger.up({900, 540});
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
  EXPECT_EQ(viewport.local_position(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
