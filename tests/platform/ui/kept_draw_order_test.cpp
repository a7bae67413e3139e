// The finger keeps its list of graphics in draw order between hit tests. Each
// change below puts something else on top at the centre of the screen, and the
// next hit test must see it at once, in the same frame, with no step between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"
#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

constexpr Vec2 kCentre{960, 540};

// Bottom to top at the centre: Card (a canvas of sort order -1), then in the
// main canvas Under, Over, and above them Cover (hidden) and Bare (a rectangle
// without a graphic).
struct Scene {
  explicit Scene(Harness& h)
      : canvas(ui_scene::canvas(h)),
        popup(ui_scene::canvas(h, "Popup")),
        card(ui_scene::element(h, popup.object(), "Card", {0, 0})),
        under(ui_scene::element(h, canvas.object(), "Under", {0, 0}, {400, 400})),
        over(ui_scene::element(h, canvas.object(), "Over", {0, 0}, {200, 200})),
        cover(ui_scene::element(h, canvas.object(), "Cover", {0, 0})),
        bare(h.object("Bare", &canvas.object())) {
    popup.sort_order = -1;
    cover.set_active(false);
    bare.add<ui::RectTransform>().size = {100, 100};
  }
  ui::Canvas& canvas;
  ui::Canvas& popup;
  GameObject& card;
  GameObject& under;
  GameObject& over;
  GameObject& cover;
  GameObject& bare;
};

struct KeptOrderCase {
  std::string name;
  std::function<void(Scene&)> change;
  std::string on_top_after;
};

class KeptDrawOrderTest : public ::testing::TestWithParam<KeptOrderCase> {
 protected:
  std::string hit_name(Vec2 screen) {
    const ui::Graphic* g = h.world.service<ui::PointerInput>().raycast(screen);
    return g ? g->object().name() : "";
  }
  Harness h;
};

TEST_P(KeptDrawOrderTest, TheNextHitTestSeesTheChange) {
  Scene scene(h);
  ASSERT_EQ(hit_name(kCentre), "Over") << "the list is made and kept here";
  GetParam().change(scene);
  EXPECT_EQ(hit_name(kCentre), GetParam().on_top_after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawOrderTest,
    ::testing::Values(
        KeptOrderCase{"an element shown on top", [](Scene& s) { s.cover.set_active(true); }, "Cover"},
        KeptOrderCase{"the top element hidden", [](Scene& s) { s.over.set_active(false); }, "Under"},
        // A move that changes no activity: only the world's hierarchy revision tells of it.
        KeptOrderCase{"an element moved to the end of its siblings",
                      [](Scene& s) { s.under.set_parent(&s.canvas.object()); }, "Under"},
        KeptOrderCase{"the top element moved into a canvas beneath",
                      [](Scene& s) { s.over.set_parent(&s.popup.object()); }, "Under"},
        KeptOrderCase{"a canvas raised by its sort order", [](Scene& s) { s.popup.sort_order = 1; }, "Card"},
        KeptOrderCase{"the main canvas switched off", [](Scene& s) { s.canvas.set_enabled(false); }, "Card"},
        // Changes that leave the walked objects as they were: only the graphics
        // themselves can tell.
        KeptOrderCase{"the top graphic switched off",
                      [](Scene& s) { s.over.get<ui::Image>()->set_enabled(false); }, "Under"},
        KeptOrderCase{"a graphic added above", [](Scene& s) { s.bare.add<ui::Image>(); }, "Bare"}),
    testing_support::CaseName{});

TEST(KeptDrawOrder, AGraphicSwitchedBackOnIsHitAgain) {
  Harness h;
  Scene scene(h);
  ui::Image& image = *scene.over.get<ui::Image>();
  image.set_enabled(false);
  ASSERT_EQ(h.world.service<ui::PointerInput>().raycast(kCentre)->object().name(), "Under");
  image.set_enabled(true);
  EXPECT_EQ(h.world.service<ui::PointerInput>().raycast(kCentre)->object().name(), "Over");
}

// A tap whose action shows a cover, then the next finger in the same frame: the
// cover takes it, as it would on a device that sends both in one frame.
TEST(KeptDrawOrder, WhatATapShowsTakesTheNextFingerOfTheSameFrame) {
  Harness h;
  Scene scene(h);
  std::vector<std::string> journal;
  scene.cover.add<ui_scene::Listener>(&journal, "cover", engine::kPress);
  scene.over.add<ui::Button>().add_action("show cover", [&] { scene.cover.set_active(true); });
  h.step();
  for (engine::FingerAction action : {engine::FingerAction::down, engine::FingerAction::up, engine::FingerAction::down})
    h.world.input().push({action, kCentre});
  h.step();
  EXPECT_EQ(journal, std::vector<std::string>{"cover:press"});
}

}  // namespace
