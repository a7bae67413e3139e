// Hit tests walk the world only after something changed the draw order: the
// first look after such a change walks once and sees it, the looks after it
// reuse that walk, and changes that leave the order alone (a slide, a graphic
// switched off, a frame) cost no walk at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/draw_order.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"
#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

constexpr Vec2 kCentre{960, 540};

// At the centre, bottom to top: Card (in the canvas Popup, sort order -1), then
// in the canvas Main Under and Over, and above them Cover (hidden). Veil sits
// in the switched-off canvas Off (sort order 5); Spare outside every canvas.
struct Scene {
  explicit Scene(Harness& h)
      : main(ui_scene::canvas(h, "Main")),
        popup(ui_scene::canvas(h, "Popup")),
        off(ui_scene::canvas(h, "Off")),
        shelf(h.object("Shelf")),
        card(ui_scene::element(h, popup.object(), "Card", {0, 0})),
        under(ui_scene::element(h, main.object(), "Under", {0, 0}, {400, 400})),
        over(ui_scene::element(h, main.object(), "Over", {0, 0}, {200, 200})),
        cover(ui_scene::element(h, main.object(), "Cover", {0, 0})),
        veil(ui_scene::element(h, off.object(), "Veil", {0, 0})),
        spare(ui_scene::element(h, shelf, "Spare", {0, 0})) {
    popup.sort_order = -1;
    off.sort_order = 5;
    off.set_enabled(false);
    cover.set_active(false);
  }
  ui::Canvas& main;
  ui::Canvas& popup;
  ui::Canvas& off;
  GameObject& shelf;
  GameObject& card;
  GameObject& under;
  GameObject& over;
  GameObject& cover;
  GameObject& veil;
  GameObject& spare;
};

struct WalkCase {
  std::string name;
  std::function<void(Harness&, Scene&)> change;
  std::string on_top_after;
  std::uint64_t walks;  // over the next two hit tests
};

class HitTestWalksTest : public ::testing::TestWithParam<WalkCase> {
 protected:
  std::string hit_name() {
    const ui::Graphic* g = h.world.service<ui::PointerInput>().raycast(kCentre);
    return g ? g->object().name() : "";
  }
  std::uint64_t walks() { return h.world.service<engine::DrawOrder>().walks(); }
  Harness h;
};

TEST_P(HitTestWalksTest, OnlyTheFirstLookAfterAChangeOfOrderWalks) {
  Scene scene(h);
  ASSERT_EQ(hit_name(), "Over");
  const std::uint64_t walks_before = walks();
  GetParam().change(h, scene);
  EXPECT_EQ(hit_name(), GetParam().on_top_after);
  EXPECT_EQ(hit_name(), GetParam().on_top_after);
  EXPECT_EQ(walks() - walks_before, GetParam().walks);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HitTestWalksTest,
    ::testing::Values(
        WalkCase{"nothing", [](Harness&, Scene&) {}, "Over", 0},
        WalkCase{"a frame stepped", [](Harness& h, Scene&) { h.step(); }, "Over", 0},
        WalkCase{"the top element slid aside",
                 [](Harness&, Scene& s) { s.over.get<ui::RectTransform>()->set_anchored_position({500, 0}); }, "Under",
                 0},
        WalkCase{"the top graphic switched off",
                 [](Harness&, Scene& s) { s.over.get<ui::Image>()->set_enabled(false); }, "Under", 0},

        WalkCase{"an element made on top",
                 [](Harness& h, Scene& s) { ui_scene::element(h, s.main.object(), "New", {0, 0}); }, "New", 1},
        WalkCase{"an element copied on top",
                 [](Harness& h, Scene& s) { h.world.instantiate(s.card, &s.main.object()); }, "Card", 1},
        WalkCase{"an element brought in from outside the canvases",
                 [](Harness&, Scene& s) { s.spare.set_parent(&s.main.object()); }, "Spare", 1},
        WalkCase{"the top element destroyed",
                 [](Harness& h, Scene& s) {
                   h.world.destroy(s.over);
                   h.step();
                 },
                 "Under", 1},
        WalkCase{"the top canvas destroyed",
                 [](Harness& h, Scene& s) {
                   h.world.destroy(s.main.object());
                   h.step();
                 },
                 "Card", 1},
        // Its object stays, but outside every canvas nothing is hit.
        WalkCase{"the top canvas's layer destroyed",
                 [](Harness& h, Scene& s) {
                   h.world.destroy(s.main);
                   h.step();
                 },
                 "Card", 1},
        WalkCase{"a canvas made on top",
                 [](Harness& h, Scene&) { ui_scene::element(h, ui_scene::canvas(h, "Late").object(), "Tip", {0, 0}); },
                 "Tip", 1},
        WalkCase{"a switched-off canvas switched on", [](Harness&, Scene& s) { s.off.set_enabled(true); }, "Veil", 1},
        WalkCase{"a canvas raised by its sort order", [](Harness&, Scene& s) { s.popup.sort_order = 1; }, "Card", 1},
        WalkCase{"an element shown on top", [](Harness&, Scene& s) { s.cover.set_active(true); }, "Cover", 1},
        WalkCase{"the top element moved to the bottom",
                 [](Harness&, Scene& s) {
                   s.over.set_parent(&s.shelf);
                   s.over.set_parent(&s.main.object());
                   s.under.set_parent(&s.main.object());
                 },
                 "Under", 1}),
    testing_support::CaseName{});

}  // namespace
