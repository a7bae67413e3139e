/*
 * Checks that what is drawn last is also what a finger hits first. Each test builds a small tree
 * of canvases and elements in a fresh Harness, reads the names from ui::draw_order back to front,
 * and asks PointerInput::raycast what lies at a screen point. A raycast answers with the topmost
 * graphic there that accepts rays, so it can pass over graphics that are drawn. The tests step no
 * frame between a change and the next question, so both answers must follow the current state of
 * the tree.
 */
#include "platform/ui/draw_order.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_scene.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

// The first name is the graphic at the very back and the last one is on top.
std::vector<std::string> names_in_draw_order(engine::World& world) {
  std::vector<std::string> names;
  for (const ui::Graphic* g : ui::draw_order(world)) names.push_back(g->object().name());
  return names;
}

class DrawOrderTest : public ::testing::Test {
 protected:
  ui::PointerInput& input() { return h.world.service<ui::PointerInput>(); }
  // Gives an empty name when the ray hits nothing, so a miss can be compared like a hit.
  std::string hit_name(Vec2 screen) {
    const ui::Graphic* g = input().raycast(screen);
    return g ? g->object().name() : "";
  }
  static constexpr Vec2 kCentre{960, 540};
  Harness h;
};

TEST_F(DrawOrderTest, ChildrenDrawAfterParentsAndLaterSiblingsOnTop) {
  ui::Canvas& canvas = ui_scene::canvas(h);
  GameObject& back = ui_scene::element(h, canvas.object(), "Back", {0, 0}, {400, 400});
  ui_scene::element(h, back, "BackChild", {0, 0});
  ui_scene::element(h, canvas.object(), "Front", {0, 0}, {200, 200});
  EXPECT_EQ(names_in_draw_order(h.world), (std::vector<std::string>{"Back", "BackChild", "Front"}));
  EXPECT_EQ(hit_name(kCentre), "Front") << "the later sibling covers the earlier one's child";
  // Back reaches 200 units from the centre and Front just 100, so a point 150 to the side is off
  // Front but still on Back.
  EXPECT_EQ(hit_name(kCentre + Vec2{150, 0}), "Back");
  h.world.find("Canvas/Front")->set_active(false);
  EXPECT_EQ(hit_name(kCentre), "BackChild") << "a child is hit before its parent";
}

TEST_F(DrawOrderTest, AKeptListHoldsOnlyTheLatestWalk) {
  ui::Canvas& canvas = ui_scene::canvas(h);
  ui_scene::element(h, canvas.object(), "Back", {0, 0});
  GameObject& front = ui_scene::element(h, canvas.object(), "Front", {0, 0});
  std::vector<ui::Graphic*> kept;
  // The caller's vector is filled in place and used again below. If the second walk added to it
  // instead of replacing its contents, it would hold Back, Front and Back.
  ui::draw_order(h.world, kept);
  front.set_active(false);
  ui::draw_order(h.world, kept);
  // Both forms of the call must agree, down to the same graphics in the same order.
  EXPECT_EQ(kept, ui::draw_order(h.world));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->object().name(), "Back");
}

TEST_F(DrawOrderTest, CanvasesDrawBySortOrderThenHierarchyOrder) {
  ui::Canvas& first = ui_scene::canvas(h, "First");
  ui::Canvas& second = ui_scene::canvas(h, "Second");
  ui::Canvas& third = ui_scene::canvas(h, "Third");
  ui_scene::element(h, first.object(), "A", {0, 0});
  ui_scene::element(h, second.object(), "B", {0, 0});
  ui_scene::element(h, third.object(), "C", {0, 0});
  // Third keeps its default, which falls between -1 and 5. Hierarchy order would give A, B, C, so
  // the expected B, C, A can come from the sort orders alone.
  first.sort_order = 5;
  second.sort_order = -1;
  EXPECT_EQ(names_in_draw_order(h.world), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(hit_name(kCentre), "A") << "the highest sort order is on top";
}

TEST_F(DrawOrderTest, NestedCanvasDrawsInPlace) {
  ui::Canvas& outer = ui_scene::canvas(h, "Outer");
  GameObject& panel = ui_scene::element(h, outer.object(), "Panel", {0, 0});
  // The inner canvas sits under Panel and keeps its default sort order. Were it sorted as a canvas
  // of its own, Deep would land before Panel or behind After in the list instead of between them.
  ui::Canvas& inner = h.object("Inner", &panel).add<ui::Canvas>();
  ui_scene::element(h, inner.object(), "Deep", {0, 0});
  ui_scene::element(h, outer.object(), "After", {0, 0});
  EXPECT_EQ(names_in_draw_order(h.world), (std::vector<std::string>{"Panel", "Deep", "After"}));
}

TEST_F(DrawOrderTest, HiddenDisabledAndCanvaslessGraphicsAreNotDrawn) {
  ui::Canvas& canvas = ui_scene::canvas(h);
  ui_scene::element(h, canvas.object(), "Shown", {0, 0});
  ui_scene::element(h, canvas.object(), "Hidden", {0, 0}).set_active(false);
  ui_scene::element(h, canvas.object(), "Disabled", {0, 0}).get<ui::Image>()->set_enabled(false);
  // Loose has an image and a rectangle but no canvas above it, so it has nothing to be drawn on.
  GameObject& loose = h.object("Loose");
  loose.add<ui::RectTransform>();
  loose.add<ui::Image>();
  ui::Canvas& off = ui_scene::canvas(h, "Off");
  ui_scene::element(h, off.object(), "UnderDisabledCanvas", {0, 0});
  // Just the canvas component is switched off. Its object and the element below stay active, yet
  // the element must drop out.
  off.set_enabled(false);
  EXPECT_EQ(names_in_draw_order(h.world), (std::vector<std::string>{"Shown"}));
}

TEST_F(DrawOrderTest, RaycastSkipsNonTargetsAndGraphicsUnderNonBlockingGroups) {
  ui::Canvas& canvas = ui_scene::canvas(h);
  ui_scene::element(h, canvas.object(), "Below", {0, 0}, {300, 300});
  GameObject& dragged = ui_scene::element(h, canvas.object(), "Dragged", {0, 0});
  GameObject& label = ui_scene::element(h, canvas.object(), "Label", {0, 0});
  label.add<ui::Text>().text = "hello";
  // Label is the topmost element and carries two graphics, an image and a text. With the image
  // opted out, the hit on Dragged shows that the text lets rays through without being told to.
  label.get<ui::Image>()->raycast_target = false;
  auto& group = dragged.add<ui::CanvasGroup>();
  EXPECT_EQ(hit_name(kCentre), "Dragged") << "texts are not raycast targets; the group blocks";
  // Dragged is still drawn and its image is still a target; the group alone makes the ray go on to
  // Below.
  group.blocks_raycasts = false;
  EXPECT_EQ(hit_name(kCentre), "Below") << "rays pass through the non-blocking group";
  group.set_enabled(false);
  EXPECT_EQ(hit_name(kCentre), "Dragged") << "a disabled group changes nothing";
  // Below, the largest element, reaches 150 units from the centre, so this corner of the screen is
  // empty.
  EXPECT_EQ(hit_name({5, 5}), "") << "nothing there";
}

TEST_F(DrawOrderTest, NonBlockingGroupAboveCoversTheWholeSubtree) {
  ui::Canvas& canvas = ui_scene::canvas(h);
  ui_scene::element(h, canvas.object(), "Below", {0, 0}, {300, 300});
  GameObject& tool = ui_scene::element(h, canvas.object(), "Tool", {0, 0});
  ui_scene::element(h, tool, "Handle", {0, 0});
  // Handle has no group of its own yet, but it inherits this one from its parent.
  tool.add<ui::CanvasGroup>().blocks_raycasts = false;
  GameObject& handle = *h.world.find("Canvas/Tool/Handle");
  // The new group blocks by default, as the test above shows. A ray must still pass, so every
  // group on the way up counts and not just the nearest one.
  handle.add<ui::CanvasGroup>();
  EXPECT_EQ(hit_name(kCentre), "Below") << "a blocking group below a non-blocking one does not undo it";
}

}  // namespace
