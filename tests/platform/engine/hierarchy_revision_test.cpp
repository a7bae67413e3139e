// The world's hierarchy revision, and the draw order that walks the world only
// when it moved (or when a sorted layer's sort order did). Every path that can
// change what is drawn must be counted: a forgotten one leaves the order of the
// last walk in place, and the finger goes to what is no longer on top.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/engine/draw_order.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using engine::DrawLayer;
using engine::DrawOrder;
using engine::GameObject;
using testing_support::Harness;

namespace {

struct Mark : engine::Component {};

// Drawn as "Loose | Top A B Inset Front F": a backdrop root Loose; a layer Top
// (sort order 0) holding A, B, a hidden C and a nested layer Inset; a layer Front
// (sort order 1) holding F; a switched-off layer Off holding E.
struct Scene {
  explicit Scene(Harness& h)
      : loose(h.object("Loose")),
        top(h.object("Top").add<DrawLayer>()),
        a(h.object("A", &top.object())),
        b(h.object("B", &top.object())),
        c(h.object("C", &top.object())),
        inset(h.object("Inset", &top.object()).add<DrawLayer>()),
        front(h.object("Front").add<DrawLayer>()),
        f(h.object("F", &front.object())),
        off(h.object("Off").add<DrawLayer>()),
        e(h.object("E", &off.object())) {
    c.set_active(false);
    front.sort_order = 1;
    off.sort_order = 2;
    off.set_enabled(false);
  }
  GameObject& loose;
  DrawLayer& top;
  GameObject& a;
  GameObject& b;
  GameObject& c;
  DrawLayer& inset;
  DrawLayer& front;
  GameObject& f;
  DrawLayer& off;
  GameObject& e;
};

// The backdrop, a bar, then the layers.
std::string drawn(const DrawOrder& order) {
  std::string out;
  const auto add = [&](std::span<GameObject* const> objects) {
    for (const GameObject* o : objects) out += o->name() + " ";
  };
  add(order.backdrop());
  out += "|";
  if (!order.layered().empty()) out += " ";
  add(order.layered());
  if (out.back() == ' ') out.pop_back();
  return out;
}

enum class Moved {
  nothing,     // neither the tree nor a sorted layer's order: no walk
  tree,        // the world's revision grows, the next look walks
  sort_order,  // a setting the world is not told of, which the next look checks
};

struct HierarchyCase {
  std::string name;
  std::function<void(Harness&, Scene&)> change;
  Moved moved;
  std::string drawn_after;
};

class HierarchyRevisionTest : public ::testing::TestWithParam<HierarchyCase> {
 protected:
  Harness h;
};

TEST_P(HierarchyRevisionTest, TheNextLookWalksExactlyWhenTheDrawOrderMayHaveChanged) {
  Scene scene(h);
  DrawOrder& order = h.world.service<DrawOrder>();
  order.refresh();
  ASSERT_EQ(drawn(order), "Loose | Top A B Inset Front F");
  const std::uint64_t hierarchy_before = h.world.hierarchy_revision();
  const std::uint64_t walks_before = order.walks();

  GetParam().change(h, scene);
  EXPECT_EQ(h.world.hierarchy_revision() != hierarchy_before, GetParam().moved == Moved::tree);
  order.refresh();
  EXPECT_EQ(drawn(order), GetParam().drawn_after);
  const std::uint64_t walks_expected = GetParam().moved == Moved::nothing ? 0 : 1;
  EXPECT_EQ(order.walks() - walks_before, walks_expected);
  order.refresh();
  EXPECT_EQ(order.walks() - walks_before, walks_expected) << "walked again at a second look";
}

constexpr const char* kAsBuilt = "Loose | Top A B Inset Front F";

INSTANTIATE_TEST_SUITE_P(
    Changes, HierarchyRevisionTest,
    ::testing::Values(
        HierarchyCase{"nothing", [](Harness&, Scene&) {}, Moved::nothing, kAsBuilt},
        HierarchyCase{"a frame stepped", [](Harness& h, Scene&) { h.step(); }, Moved::nothing, kAsBuilt},
        HierarchyCase{"a move", [](Harness&, Scene& s) { s.a.set_local_position({5, 0, 0}); }, Moved::nothing,
                      kAsBuilt},
        HierarchyCase{"a rename", [](Harness&, Scene& s) { s.a.set_name("A2"); }, Moved::nothing,
                      "Loose | Top A2 B Inset Front F"},
        HierarchyCase{"a component added", [](Harness&, Scene& s) { s.a.add<Mark>(); }, Moved::nothing, kAsBuilt},
        HierarchyCase{"a component switched off", [](Harness&, Scene& s) { s.a.add<Mark>().set_enabled(false); },
                      Moved::nothing, kAsBuilt},
        HierarchyCase{"a component destroyed",
                      [](Harness& h, Scene& s) {
                        h.world.destroy(s.a.add<Mark>());
                        h.step();
                      },
                      Moved::nothing, kAsBuilt},
        // Destruction happens at the end of the frame; until then it is still drawn.
        HierarchyCase{"a destruction asked for", [](Harness& h, Scene& s) { h.world.destroy(s.b); }, Moved::nothing,
                      kAsBuilt},

        HierarchyCase{"an object made", [](Harness& h, Scene& s) { h.object("New", &s.top.object()); }, Moved::tree,
                      "Loose | Top A B Inset New Front F"},
        HierarchyCase{"an object made in a build",
                      [](Harness& h, Scene& s) { h.world.build([&] { h.object("New", &s.front.object()); }); },
                      Moved::tree, "Loose | Top A B Inset Front F New"},
        HierarchyCase{"an object copied", [](Harness& h, Scene& s) { h.world.instantiate(s.f, &s.top.object()); },
                      Moved::tree, "Loose | Top A B Inset F Front F"},
        HierarchyCase{"an object destroyed",
                      [](Harness& h, Scene& s) {
                        h.world.destroy(s.b);
                        h.step();
                      },
                      Moved::tree, "Loose | Top A Inset Front F"},
        HierarchyCase{"a layer's object destroyed",
                      [](Harness& h, Scene& s) {
                        h.world.destroy(s.front.object());
                        h.step();
                      },
                      Moved::tree, "Loose | Top A B Inset"},
        HierarchyCase{"an object given a new parent", [](Harness&, Scene& s) { s.a.set_parent(&s.loose); },
                      Moved::tree, "Loose A | Top B Inset Front F"},
        HierarchyCase{"an object moved to the end of its siblings",
                      [](Harness&, Scene& s) { s.a.set_parent(&s.top.object()); }, Moved::tree,
                      "Loose | Top B Inset A Front F"},
        HierarchyCase{"an object moved to the roots", [](Harness&, Scene& s) { s.a.set_parent(nullptr); },
                      Moved::tree, "Loose A | Top B Inset Front F"},
        HierarchyCase{"an object kept across scenes", [](Harness& h, Scene& s) { h.world.keep_across_scenes(s.f); },
                      Moved::tree, "Loose F | Top A B Inset Front"},
        HierarchyCase{"an object shown", [](Harness&, Scene& s) { s.c.set_active(true); }, Moved::tree,
                      "Loose | Top A B C Inset Front F"},
        HierarchyCase{"an object hidden", [](Harness&, Scene& s) { s.a.set_active(false); }, Moved::tree,
                      "Loose | Top B Inset Front F"},
        HierarchyCase{"a layer's object hidden", [](Harness&, Scene& s) { s.top.object().set_active(false); },
                      Moved::tree, "Loose | Front F"},
        HierarchyCase{"a layer switched off", [](Harness&, Scene& s) { s.top.set_enabled(false); }, Moved::tree,
                      "Loose | Front F"},
        HierarchyCase{"a layer switched on", [](Harness&, Scene& s) { s.off.set_enabled(true); }, Moved::tree,
                      "Loose | Top A B Inset Front F Off E"},
        // The same objects in the same order, now inside the layers rather than beneath.
        HierarchyCase{"a layer added", [](Harness&, Scene& s) { s.loose.add<DrawLayer>(); }, Moved::tree,
                      "| Loose Top A B Inset Front F"},
        HierarchyCase{"a layer destroyed",
                      [](Harness& h, Scene& s) {
                        h.world.destroy(s.front);
                        h.step();
                      },
                      Moved::tree, "Loose Front F | Top A B Inset"},
        // Never live, so only its leaving the object's components can tell.
        HierarchyCase{"a switched-off layer destroyed",
                      [](Harness& h, Scene& s) {
                        h.world.destroy(s.off);
                        h.step();
                      },
                      Moved::tree, "Loose Off E | Top A B Inset Front F"},

        HierarchyCase{"a layer raised", [](Harness&, Scene& s) { s.top.sort_order = 2; }, Moved::sort_order,
                      "Loose | Front F Top A B Inset"},
        HierarchyCase{"a layer lowered", [](Harness&, Scene& s) { s.front.sort_order = -1; }, Moved::sort_order,
                      "Loose | Front F Top A B Inset"},
        HierarchyCase{"a layer tied with one before it", [](Harness&, Scene& s) { s.front.sort_order = 0; },
                      Moved::sort_order, kAsBuilt},
        // Neither is sorted: one draws in place, the other not at all.
        HierarchyCase{"a nested layer's sort order", [](Harness&, Scene& s) { s.inset.sort_order = -9; },
                      Moved::nothing, kAsBuilt},
        HierarchyCase{"a switched-off layer's sort order", [](Harness&, Scene& s) { s.off.sort_order = -9; },
                      Moved::nothing, kAsBuilt},
        HierarchyCase{"a sort order written again", [](Harness&, Scene& s) { s.front.sort_order = 1; },
                      Moved::nothing, kAsBuilt}),
    testing_support::CaseName{});

// While a scene is built its layers are not live yet, and a layer that is not
// live hides its object; attaching one is a change of its own.
TEST(HierarchyRevision, ALayerAttachedDuringABuildIsSeenAtTheNextLook) {
  Harness h;
  DrawOrder& order = h.world.service<DrawOrder>();
  std::string while_built;
  h.world.build([&] {
    GameObject& panel = h.object("Panel");
    h.object("Inside", &panel);
    order.refresh();
    panel.add<DrawLayer>();
    order.refresh();
    while_built = drawn(order);
  });
  EXPECT_EQ(while_built, "|");
  order.refresh();
  EXPECT_EQ(drawn(order), "| Panel Inside");
}

}  // namespace
