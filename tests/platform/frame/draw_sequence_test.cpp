/*
 * Checks the order in which frame::draw_sequence returns a world's drawable components. Each test
 * builds a small scene through the fixture's helpers, steps the harness once, and compares the
 * sequence with ui::draw_order or with a list of "object:kind" strings. The kinds come from
 * dynamic_cast, so the strings show both which object a component sits on and which of two
 * components on one object comes first.
 */
#include "platform/frame/draw_sequence.h"

#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "tests/platform/frame/frame_fixture.h"

namespace {

class DrawSequenceTest : public frame_testing::FrameFixture {
 protected:
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (engine::Component* c : frame::draw_sequence(h.world)) out.push_back(c->object().name() + ":" + kind(c));
    return out;
  }
  static std::string kind(engine::Component* c) {
    if (dynamic_cast<ui::Graphic*>(c)) return "graphic";
    if (dynamic_cast<surfaces::PaintSurface*>(c)) return "paint";
    if (dynamic_cast<fx::ParticleSystem*>(c)) return "particles";
    return "other";
  }
};

TEST_F(DrawSequenceTest, GraphicsComeInTheUiDrawOrder) {
  engine::GameObject& a = solid("A", {0, 0}, {10, 10}, {1, 1, 1, 1}).object();
  element("A1", {0, 0}, {10, 10}, &a).add<ui::Text>().text = "x";
  solid("B", {0, 0}, {10, 10}, {1, 1, 1, 1});
  engine::GameObject& top = h.world.create_object("TopCanvas");
  top.add<ui::RectTransform>();
  // This canvas is created last yet expected first, so the order has to come from sort_order and
  // not from creation.
  top.add<ui::Canvas>().sort_order = -1;
  element("OnTopCanvas", {0, 0}, {10, 10}, &top).add<ui::Image>();
  h.step();
  std::vector<engine::Component*> graphics;
  for (engine::Component* c : frame::draw_sequence(h.world))
    if (dynamic_cast<ui::Graphic*>(c)) graphics.push_back(c);
  const std::vector<ui::Graphic*> ui_order = ui::draw_order(h.world);
  // The loop below indexes both lists by the same i, so it must not run if they differ in length.
  ASSERT_EQ(graphics.size(), ui_order.size());
  for (std::size_t i = 0; i < graphics.size(); ++i) EXPECT_EQ(graphics[i], ui_order[i]) << i;
  EXPECT_EQ(names().front(), "OnTopCanvas:graphic") << "the lower sort order draws first";
}

TEST_F(DrawSequenceTest, PaintFollowsItsElementAndParticlesKeepTheirPlace) {
  ui::Image& pouch = solid("Pouch", {0, 0}, {10, 10}, {1, 1, 1, 1});
  pouch.object().add<surfaces::PaintSurface>();
  element("Sparks", {0, 0}, {10, 10}).add<fx::ParticleSystem>();
  solid("Sticker", {0, 0}, {10, 10}, {1, 1, 1, 1});
  h.world.create_object("WorldSparks").add<fx::ParticleSystem>();
  h.step();
  // WorldSparks is created last and outside the canvas elements, yet comes first. Sparks stays
  // between its siblings Pouch and Sticker.
  EXPECT_EQ(names(), (std::vector<std::string>{"WorldSparks:particles", "Pouch:graphic", "Pouch:paint",
                                               "Sparks:particles", "Sticker:graphic"}));
}

TEST_F(DrawSequenceTest, HiddenAndDisabledPartsAreLeftOut) {
  solid("Shown", {0, 0}, {10, 10}, {1, 1, 1, 1});
  solid("Hidden", {0, 0}, {10, 10}, {1, 1, 1, 1}).object().set_active(false);
  // Here only the component is disabled while its object stays active; Hidden above is the
  // opposite case.
  element("Off", {0, 0}, {10, 10}).add<fx::ParticleSystem>().set_enabled(false);
  h.step();
  EXPECT_EQ(names(), (std::vector<std::string>{"Shown:graphic"}));
}

}  // namespace
