/*
 * Builds small object trees in a test world and compares the names in the computed draw order with
 * a written-out list. Objects under no layer are expected in backdrop(), those on or under a
 * switched-on layer in layered(), and drawn_above() compares two of them. The answers come from
 * the last refresh(), so a test changes the tree first, calls refresh() and then reads.
 */
#include "platform/engine/draw_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

using engine::DrawLayer;
using engine::DrawOrder;
using engine::GameObject;
using Names = std::vector<std::string>;

namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  DrawOrder& order() { return h.world.service<DrawOrder>(); }
  DrawLayer& layer(const std::string& name, int sort_order, GameObject* parent = nullptr) {
    DrawLayer& l = h.object(name, parent).add<DrawLayer>();
    l.sort_order = sort_order;
    return l;
  }
  static Names names(std::span<GameObject* const> objects) {
    Names out;
    for (const GameObject* o : objects) out.push_back(o->name());
    return out;
  }
  testing_support::Harness h;
};

TEST_F(DrawOrderTest, BackdropFirstThenLayersBySortOrderThenHierarchy) {
  // Top is made first but has the largest sort order, so -2, 0, 0, 3 puts it last; the two zeros
  // keep the order in which they were made.
  GameObject& top = layer("Top", 3).object();
  h.object("TopChild", &top);
  GameObject& world_root = h.object("World");
  h.object("Spark", &world_root);
  layer("Low", -2);
  layer("TieFirst", 0);
  layer("TieSecond", 0);
  order().refresh();
  EXPECT_EQ(names(order().backdrop()), (Names{"World", "Spark"}));
  EXPECT_EQ(names(order().layered()), (Names{"Low", "TieFirst", "TieSecond", "Top", "TopChild"}));
}

TEST_F(DrawOrderTest, InsideALayerParentsFirstAndANestedLayerDrawsInPlace) {
  GameObject& outer = layer("Outer", 0).object();
  GameObject& panel = h.object("Panel", &outer);
  // Sorted against the other layers, -5 would come before Outer's 0. Nested in Panel, it is
  // expected right after Panel instead.
  GameObject& inner = layer("Inner", -5, &panel).object();
  h.object("Deep", &inner);
  h.object("After", &outer);
  order().refresh();
  EXPECT_EQ(names(order().layered()), (Names{"Outer", "Panel", "Inner", "Deep", "After"}));
}

TEST_F(DrawOrderTest, InactiveObjectsAndSwitchedOffLayersAreNotDrawn) {
  GameObject& shown = layer("Shown", 0).object();
  h.object("Hidden", &shown).set_active(false);
  DrawLayer& off = layer("Off", 1);
  // UnderOff stays active itself; it drops out because its layer is off.
  GameObject& under_off = h.object("UnderOff", &off.object());
  off.set_enabled(false);
  order().refresh();
  EXPECT_EQ(names(order().layered()), (Names{"Shown"}));
  EXPECT_TRUE(order().drawn_above(shown, under_off)) << "a drawn object is above one not drawn";
  EXPECT_FALSE(order().drawn_above(under_off, shown));
  EXPECT_FALSE(order().drawn_above(under_off, under_off));
  EXPECT_FALSE(order().drawn_above(shown, shown)) << "an object is not above itself";
}

TEST_F(DrawOrderTest, AnswersAsOfTheLastRefresh) {
  GameObject& a = layer("A", 0).object();
  DrawLayer& b = layer("B", 1);
  order().refresh();
  EXPECT_TRUE(order().drawn_above(b.object(), a));
  b.sort_order = -1;
  EXPECT_TRUE(order().drawn_above(b.object(), a)) << "not walked again yet";
  order().refresh();
  EXPECT_TRUE(order().drawn_above(a, b.object()));
  // B still has sort order -1, which put it below A as a top-level layer; as a child it comes
  // after its parent.
  b.object().set_parent(&a);
  order().refresh();
  EXPECT_TRUE(order().drawn_above(b.object(), a)) << "now a child of A, drawn in place after it";
}

}  // namespace
