// Placing pictures on the Level 2 pouch as a player does: a picture dragged as far
// as it goes any way stays on the pouch with its buttons on screen and clear of the
// bottom bar.
#include <gtest/gtest.h>

#include <string>

#include "content/scene_paths.h"
#include "level2/PlacingBounds.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/button.h"
#include "tests/content/level2_decorating.h"
#include "tests/support/case_name.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A player already in the decorating menu of the given pouch, with the moves these tests share.
// Most helpers find the picture through its OK button, so they need one waiting.
struct Placing : level2_decorating::Decorating {
  explicit Placing(int pouch = 0) : Decorating(pouch) {}
  // The picture waiting over the pouch: the OK button's frame's owner.
  GameObject& waiting() { return need("Ok").require_parent().require_parent(); }
  // Gives the button up to 120 frames to come up and take clicks. Running out of frames is not
  // reported here; the lines that use the picture afterwards would show it.
  void wait_for_ok() {
    for (int k = 0; k < 120 && !(shown("Ok") && need("Ok").require<ui::Button>().accepts_clicks()); ++k) step();
  }
  void place(const std::string& tool, const std::string& item) {
    open(tool, scene_paths::bottom_bar(item));
    wait_for_ok();
  }
  // Presses the middle of the object and moves in 20 equal parts, one a frame, so {1500, 0} goes
  // 75 pixels a frame. The finger follows the full distance even where the picture is held back.
  void drag_by(GameObject& what, Vec2 by) {
    Vec2 at = what.require<ui::RectTransform>().screen_rect().center();
    world.input().push({engine::FingerAction::down, at});
    step();
    for (int k = 0; k < 20; ++k) {
      at = at + by * 0.05f;
      world.input().push({engine::FingerAction::move, at});
      step();
    }
    world.input().push({engine::FingerAction::up, at});
    step();
  }
  // The two placement points share a name, so the button is tapped where it is.
  void tap_on(const GameObject& button) {
    const Vec2 at = button.require<ui::RectTransform>().screen_rect().center();
    world.input().push({engine::FingerAction::down, at});
    step();
    world.input().push({engine::FingerAction::up, at});
    step();
  }
};

// Touching edges count as inside, and the slack absorbs float rounding for a picture stopped
// exactly at the limit. Both boxes must be in the same units, world or screen.
bool inside(const ui::Rect& inner, const ui::Rect& outer) {
  constexpr float kSlack = 1e-3f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

struct DragCase {
  std::string name;
  Vec2 by;  // screen pixels, y down: far past every edge
};

class PlacedPictureDraggedFar : public ::testing::TestWithParam<DragCase> {};

TEST_P(PlacedPictureDraggedFar, StaysOnThePouchWithItsButtonsOnScreenAboveTheBar) {
  Placing p;
  p.place("StickersButton", "Stickers/Sticker1");
  GameObject& picture = p.waiting();
  // Zooming in first makes the picture larger, which leaves it less room and makes the limits
  // harder to keep. The pause lets one zoom finish before the next tap.
  for (int k = 0; k < 3; ++k) {
    p.tap_on(*picture.child(1).find_child("ZoomIn"));
    p.run_for(0.3);
  }
  const Vec2 before = picture.world_position().xy();
  p.drag_by(picture, GetParam().by);
  p.run_for(0.3);
  // Without this a picture that ignored the drag would pass the checks below by staying where it
  // came out.
  EXPECT_GT((picture.world_position().xy() - before).length(), 0.5f) << "dragged a long way";
  // The pouch check compares world boxes, while the buttons are checked in screen pixels, where y
  // grows downwards: above the bar means a bottom edge smaller than the bar's top.
  const ui::Rect area = placing_bounds::world_box(p.need(scene_paths::work_area(0, "PlacingArea")));
  EXPECT_TRUE(inside(placing_bounds::world_box(picture.child(0)), area)) << "on the pouch";
  const ui::Rect bar = p.need(scene_paths::kBottomBar).require<ui::RectTransform>().screen_rect();
  const ui::Rect screen{{0, 0}, {static_cast<float>(p.world.screen().width), static_cast<float>(p.world.screen().height)}};
  for (const GameObject* button : picture.child(1).children()) {
    const ui::Rect on_screen = button->require<ui::RectTransform>().screen_rect();
    EXPECT_TRUE(inside(on_screen, screen)) << button->name() << " on screen";
    EXPECT_LT(on_screen.max.y, bar.min.y) << button->name() << " above the bar";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, PlacedPictureDraggedFar,
                         ::testing::Values(DragCase{"down", {0, 900}}, DragCase{"up", {0, -900}},
                                           DragCase{"left", {-1500, 0}}, DragCase{"right", {1500, 0}},
                                           DragCase{"down and right", {1500, 900}}),
                         testing_support::CaseName());

// The comparisons are strict, so boxes that merely share an edge do not cover each other.
bool covers(const ui::Rect& a, const ui::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(PlacedPicture, ANewOneComesOutClearOfThoseConfirmedBefore) {
  Placing p;
  p.place("StickersButton", "Stickers/Sticker1");
  // The box is taken before OK is tapped, because waiting() reaches the picture through that
  // button and would find the diamond later.
  const ui::Rect sticker = placing_bounds::world_box(p.waiting().child(0));
  p.tap_on(p.need("Ok"));
  p.run_for(0.5);
  p.place("DiamondsButton", "Diamonds/Diamond0");
  EXPECT_FALSE(covers(placing_bounds::world_box(p.waiting().child(0)), sticker));
}

// The heart is narrow at its point: a picture must still reach its lower half.
TEST(PlacedPicture, ReachesTheHeartsLowerHalf) {
  constexpr int kHeart = 1;
  Placing p(kHeart);
  p.place("DiamondsButton", "Diamonds/Diamond0");
  GameObject& picture = p.waiting();
  p.drag_by(picture, {0, 900});
  p.run_for(0.3);
  const ui::Rect area = placing_bounds::world_box(p.need(scene_paths::work_area(kHeart, "PlacingArea")));
  const ui::Rect pouch = placing_bounds::world_box(p.need(scene_paths::work_area(kHeart)));
  const float middle = (pouch.min.y + pouch.max.y) / 2;
  // World y grows upwards, so lower is smaller. For a pouch from -4 to 4 the middle is 0 and the
  // picture's centre must get below -1, a quarter of the way from the middle to the bottom.
  EXPECT_LT(picture.world_position().y, middle - 0.25f * (middle - pouch.min.y)) << "well into the lower half";
  EXPECT_TRUE(inside(placing_bounds::world_box(picture.child(0)), area)) << "on the pouch";
}

}  // namespace
