// A small button is reached from around it: its hit area grows to the least
// touch target about its centre, what is drawn stays as it is, and the grown
// area takes only fingers that nothing else under them answers.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

namespace {

using engine::Vec2;
using ui_scene::element;

// A 1920 x 1080 screen: one canvas unit is one pixel, centre (960, 540).
struct TouchTarget : ::testing::Test {
  // The backdrop fills the screen and answers nothing, so a tap beside a button still lands on a
  // graphic. Made first, it lies beneath the elements added later.
  TouchTarget() {
    h.world.screen().width = 1920;
    h.world.screen().height = 1080;
    canvas = &ui_scene::canvas(h).object();
    element(h, *canvas, "Backdrop", {0, 0}, {1920, 1080});
  }
  // Each click adds the button's name to clicks, so a test sees which buttons were clicked and in
  // what order.
  ui::Button& button(const std::string& name, Vec2 at, Vec2 size) {
    ui::Button& b = element(h, *canvas, name, at, size).add<ui::Button>();
    b.add_action(name, [this, name] { clicks.push_back(name); });
    return b;
  }
  void tap(Vec2 screen) {
    ui_scene::Finger{h}.tap(screen);
  }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
  std::vector<std::string> clicks;
};

struct OffsetCase {
  const char* name;
  Vec2 from_centre;  // screen pixels
  bool clicks;
};

struct TouchTargetReach : TouchTarget, ::testing::WithParamInterface<OffsetCase> {};

// A 40 x 40 button: its hit area is 118 x 118 about its centre.
TEST_P(TouchTargetReach, ASmallButtonTakesFingersWithinItsLeastTarget) {
  button("Small", {0, 0}, {40, 40});
  h.step();
  tap(Vec2{960, 540} + GetParam().from_centre);
  EXPECT_EQ(!clicks.empty(), GetParam().clicks);
}

// Half of 118 is 59, so 50 and 55 pixels out are inside and 65 is not. The corner (-55, -55) is
// about 78 pixels from the centre yet inside: the area is a square, not a circle.
INSTANTIATE_TEST_SUITE_P(Offsets, TouchTargetReach,
                         ::testing::Values(OffsetCase{"OnIt", {0, 0}, true},
                                           OffsetCase{"BesideItsEdge", {50, 0}, true},
                                           OffsetCase{"BelowItsEdge", {0, 55}, true},
                                           OffsetCase{"AtTheCorner", {-55, -55}, true},
                                           OffsetCase{"PastTheTarget", {65, 0}, false},
                                           OffsetCase{"FarAway", {300, 300}, false}),
                         testing_support::CaseName{});

TEST_F(TouchTarget, WhatIsDrawnDoesNotMove) {
  ui::Button& small = button("Small", {0, 0}, {40, 40});
  h.step();
  const ui::Rect drawn = small.object().get<ui::RectTransform>()->screen_rect();
  EXPECT_NEAR(drawn.size().x, 40, 0.01);
  const std::optional<ui::Rect> area = small.touch_area();
  ASSERT_TRUE(area);
  EXPECT_NEAR(area->size().x, ui::Button::kMinTouchTarget, 0.01);
  EXPECT_NEAR(area->center().x, drawn.center().x, 0.01);
}

// 118 * 0.375 = 44.25 pixels, just over the 44 asked for, while the button itself is drawn only 15
// pixels wide.
TEST_F(TouchTarget, TheLeastTargetFollowsTheCanvasScale) {
  // A portrait phone's 720 x 405 game: 0.375 screen pixels a reference pixel, so 118 are 44 px.
  h.world.screen().width = 720;
  h.world.screen().height = 405;
  ui::Button& small = button("Small", {0, 0}, {40, 40});
  h.step();
  EXPECT_GE(small.touch_area()->size().x, 44);
  EXPECT_GE(small.touch_area()->size().y, 44);
}

// The button ends 200 pixels from its centre. A 40-pixel button gains 39 on each side; the same
// margin here would reach 239 and wrongly take the tap at 230.
TEST_F(TouchTarget, ALargeButtonKeepsItsOwnArea) {
  ui::Button& large = button("Large", {0, 0}, {400, 200});
  h.step();
  EXPECT_NEAR(large.touch_area()->size().x, 400, 0.01);
  EXPECT_NEAR(large.touch_area()->size().y, 200, 0.01);
  tap({960 + 230, 540});
  EXPECT_TRUE(clicks.empty()) << "no wider than it is";
}

// The grown areas overlap from x -19 to 19. The tap at -10 is in both, 30 from Left's centre and
// 50 from Right's, so Left takes it. The tap at 25 is on Right as drawn.
TEST_F(TouchTarget, BetweenTwoSmallButtonsTheNearerTakesTheFinger) {
  button("Left", {-40, 0}, {40, 40});
  button("Right", {40, 0}, {40, 40});
  h.step();
  tap({960 - 10, 540});
  tap({960 + 25, 540});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

// The tool spans x -350 to -50 and the grown area starts at -59, so the tap at -55 lies in both.
TEST_F(TouchTarget, AnElementThatAnswersTheFingerKeepsIt) {
  button("Small", {0, 0}, {40, 40});
  std::vector<std::string> journal;
  element(h, *canvas, "Tool", {-200, 0}, {300, 300})
      .add<ui_scene::Listener>(&journal, "tool", engine::kPress);
  h.step();
  tap({960 - 55, 540});
  EXPECT_TRUE(clicks.empty()) << "the tool under the finger is pressed, not the button beside it";
  EXPECT_EQ(journal, (std::vector<std::string>{"tool:press"}));
}

// The cover starts at x 50 and the tap at 55 is within the button's 59. It answers nothing, like
// the backdrop, but blocks because it is drawn above the button.
TEST_F(TouchTarget, ACoverDrawnOverTheButtonKeepsItOut) {
  button("Small", {0, 0}, {40, 40});
  element(h, *canvas, "Cover", {100, 0}, {100, 400});
  h.step();
  tap({960 + 55, 540});
  EXPECT_TRUE(clicks.empty()) << "a picture drawn on top of the grown area blocks it";
}

// The point 50 pixels out would be inside a grown area, so hitting the backdrop there shows that
// the button kept its drawn size.
TEST_F(TouchTarget, AButtonThatTakesNoClicksDoesNotGrow) {
  button("Small", {0, 0}, {40, 40}).interactable = false;
  h.step();
  EXPECT_EQ(h.world.service<ui::PointerInput>().raycast({960 + 50, 540})->object().name(), "Backdrop");
}

}  // namespace
