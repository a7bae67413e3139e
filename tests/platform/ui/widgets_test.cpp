/*
 * Checks the widgets' value rules: fill amounts and slider values are clamped, an image can take
 * its sprite's size, and canvas groups pass their settings down to the objects below them. Most
 * tests set a value and read the result at once; the slider tests also step frames, because a
 * slider writes to its fill image on each frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_scene.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

struct ClampCase {
  float given;
  float kept;
};

class FillAmount : public ::testing::TestWithParam<ClampCase> {};

TEST_P(FillAmount, ImageFillIsClampedToZeroToOne) {
  Harness h;
  ui::Image& image = h.object("I").add<ui::Image>();
  image.set_fill_amount(GetParam().given);
  EXPECT_EQ(image.fill_amount, GetParam().kept);
}

// Runs over the same table as the image test, so both setters must clamp alike.
TEST_P(FillAmount, SliderValueIsClampedAndDrivesItsFill) {
  Harness h;
  ui::Image& fill = h.object("Fill").add<ui::Image>();
  ui::Slider& slider = h.object("Bar").add<ui::Slider>();
  slider.fill = fill.self<ui::Image>();
  slider.set_value(GetParam().given);
  EXPECT_EQ(slider.value(), GetParam().kept);
  // 0.5 is not among the kept values in the table, so the check after the step passes only if the
  // slider has overwritten it.
  fill.fill_amount = 0.5f;
  h.step();
  EXPECT_EQ(fill.fill_amount, GetParam().kept) << "kept in step every frame";
}

// NaN needs its own handling: it compares false with both limits, so a plain clamp would let it
// through. It has to end as 0, while infinity ends as 1.
INSTANTIATE_TEST_SUITE_P(Amounts, FillAmount,
                         ::testing::Values(ClampCase{0.25f, 0.25f}, ClampCase{-0.5f, 0}, ClampCase{1.5f, 1},
                                           ClampCase{0, 0}, ClampCase{1, 1},
                                           ClampCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                           ClampCase{std::numeric_limits<float>::infinity(), 1}));

TEST(Slider, WorksWithoutAFillAndAfterItIsDestroyed) {
  Harness h;
  GameObject& fill_object = h.object("Fill");
  ui::Slider& slider = h.object("Bar").add<ui::Slider>();
  // No fill is assigned yet, so the value must be held by the slider itself.
  slider.set_value(0.3f);
  slider.fill = fill_object.add<ui::Image>().self<ui::Image>();
  h.world.destroy(fill_object);
  // Frames run while the slider still refers to the destroyed image, so its per-frame update must
  // cope with that as well as set_value.
  h.step(2);
  slider.set_value(0.7f);
  EXPECT_EQ(slider.value(), 0.7f);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

TEST(Image, NativeSizeComesFromTheSprite) {
  Harness h;
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& o = ui_scene::element(h, canvas.object(), "Pouch", {0, 0});
  GameObject& corner = ui_scene::element(h, o, "Corner", {0, 0});
  corner.get<ui::RectTransform>()->anchor = {1, 1};
  // Placed again because the anchor has changed: the child now sits 10 units in from the top
  // right, at local (40, 40). After the resize to 320 x 240 it must be at (150, 110) to keep this
  // anchored position.
  corner.get<ui::RectTransform>()->set_anchored_position({-10, -10});
  ui::Image& image = *o.get<ui::Image>();
  image.sprite = {"level1/pouch0.svg", {320, 240}};
  image.set_native_size();
  EXPECT_EQ(o.get<ui::RectTransform>()->size, (Vec2{320, 240}));
  EXPECT_EQ(corner.get<ui::RectTransform>()->anchored_position(), (Vec2{-10, -10}));
  image.sprite = {};
  image.set_native_size();
  EXPECT_EQ(o.get<ui::RectTransform>()->size, (Vec2{320, 240})) << "no sprite, no size to take";
}

struct GroupCase {
  float outer_alpha, inner_alpha;
  bool inner_enabled;
  float expected;
};

class GroupAlpha : public ::testing::TestWithParam<GroupCase> {};

// The walk starts at the object itself, so the outer object counts its own group but not the inner
// one. A disabled group is skipped rather than counted as 0: 0.5 with a disabled 0.2 stays 0.5.
TEST_P(GroupAlpha, IsTheProductOfTheEnabledGroupsAbove) {
  const GroupCase c = GetParam();
  Harness h;
  GameObject& outer = h.object("Outer");
  GameObject& inner = h.object("Inner", &outer);
  GameObject& leaf = h.object("Leaf", &inner);
  outer.add<ui::CanvasGroup>().alpha = c.outer_alpha;
  auto& group = inner.add<ui::CanvasGroup>();
  group.alpha = c.inner_alpha;
  group.set_enabled(c.inner_enabled);
  EXPECT_FLOAT_EQ(ui::group_alpha(leaf), c.expected);
  EXPECT_FLOAT_EQ(ui::group_alpha(outer), c.outer_alpha);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupAlpha,
                         ::testing::Values(GroupCase{1, 1, true, 1}, GroupCase{0.5f, 0.5f, true, 0.25f},
                                           GroupCase{0.5f, 0, true, 0}, GroupCase{0.5f, 0.2f, false, 0.5f}));

TEST(CanvasGroup, InteractableAndBlockingFollowTheGroupsAbove) {
  Harness h;
  GameObject& outer = h.object("Outer");
  GameObject& leaf = h.object("Leaf", &outer);
  EXPECT_TRUE(ui::group_interactable(leaf)) << "no group: interactable";
  EXPECT_TRUE(ui::group_blocks_raycasts(leaf));
  auto& group = outer.add<ui::CanvasGroup>();
  group.interactable = false;
  group.blocks_raycasts = false;
  EXPECT_FALSE(ui::group_interactable(leaf));
  EXPECT_FALSE(ui::group_blocks_raycasts(leaf));
  // This group keeps its default settings; a single refusing group further up is enough to make
  // the answer false.
  leaf.add<ui::CanvasGroup>();
  EXPECT_FALSE(ui::group_interactable(leaf)) << "a group below cannot undo the one above";
}

}  // namespace
