// The draw order's revision: what the lists made from a walk (the finger's
// graphics) rely on to know that they still hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/draw_order.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using engine::DrawLayer;
using engine::DrawOrder;
using engine::GameObject;

namespace {

struct Mark : engine::Component {};

// A backdrop root Loose, and a layer Top holding A, B and a hidden C.
struct Scene {
  explicit Scene(testing_support::Harness& h)
      : loose(h.object("Loose")),
        top(h.object("Top").add<DrawLayer>()),
        a(h.object("A", &top.object())),
        b(h.object("B", &top.object())),
        c(h.object("C", &top.object())) {
    c.set_active(false);
  }
  GameObject& loose;
  DrawLayer& top;
  GameObject& a;
  GameObject& b;
  GameObject& c;
};

struct RevisionCase {
  std::string name;
  std::function<void(testing_support::Harness&, Scene&)> change;
  bool order_changes;
};

class DrawOrderRevisionTest : public ::testing::TestWithParam<RevisionCase> {
 protected:
  testing_support::Harness h;
};

TEST_P(DrawOrderRevisionTest, GrowsExactlyWhenTheOrderChanges) {
  Scene scene(h);
  DrawOrder& order = h.world.service<DrawOrder>();
  order.refresh();
  const std::uint64_t before = order.revision();
  GetParam().change(h, scene);
  order.refresh();
  EXPECT_EQ(order.revision() != before, GetParam().order_changes);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawOrderRevisionTest,
    ::testing::Values(
        RevisionCase{"nothing", [](testing_support::Harness&, Scene&) {}, false},
        RevisionCase{"a move", [](testing_support::Harness&, Scene& s) { s.a.set_local_position({5, 0, 0}); }, false},
        RevisionCase{"a component added", [](testing_support::Harness&, Scene& s) { s.a.add<Mark>(); }, false},
        RevisionCase{"a frame stepped", [](testing_support::Harness& h, Scene&) { h.step(); }, false},
        RevisionCase{"an object shown", [](testing_support::Harness&, Scene& s) { s.c.set_active(true); }, true},
        RevisionCase{"an object hidden", [](testing_support::Harness&, Scene& s) { s.a.set_active(false); }, true},
        RevisionCase{"an object moved to the end of its siblings",
                     [](testing_support::Harness&, Scene& s) { s.a.set_parent(&s.top.object()); }, true},
        RevisionCase{"a new object", [](testing_support::Harness& h, Scene& s) { h.object("D", &s.top.object()); },
                     true},
        RevisionCase{"the layer switched off", [](testing_support::Harness&, Scene& s) { s.top.set_enabled(false); },
                     true},
        // The same objects in the same order, now inside the layers rather than beneath.
        RevisionCase{"the backdrop turned into a layer",
                     [](testing_support::Harness&, Scene& s) { s.loose.add<DrawLayer>(); }, true},
        // Likely in the destroyed object's memory; told apart by its slot.
        RevisionCase{"the last object destroyed and another made in its place",
                     [](testing_support::Harness& h, Scene& s) {
                       h.world.destroy(s.b);
                       h.step();
                       h.object("B2", &s.top.object());
                     },
                     true}),
    testing_support::CaseName{});

// Each walk is compared with the one just before it, whatever changed then.
TEST(DrawOrderRevision, AWalkLikeAnOlderOneStillCountsAsAChange) {
  testing_support::Harness h;
  Scene scene(h);
  DrawOrder& order = h.world.service<DrawOrder>();
  order.refresh();
  order.refresh();  // Loose | Top A B, settled as it stands between frames
  scene.loose.add<DrawLayer>();
  scene.a.set_active(false);
  order.refresh();  // | Loose Top B
  const std::uint64_t without_a = order.revision();
  scene.a.set_active(true);
  order.refresh();  // | Loose Top A B: the first walk's objects, the second one's split
  EXPECT_NE(order.revision(), without_a);
}

}  // namespace
