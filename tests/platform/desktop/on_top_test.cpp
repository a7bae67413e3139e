// Which object is on top where the finger lands: the picture the renderer draws,
// the UI raycast, pointer-over on colliders and the painter must give one answer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_service.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_input.h"
#include "tests/platform/desktop/desktop_fixture.h"
#include "tests/support/case_name.h"

namespace {

using desktop_testing::Rgba;
using engine::GameObject;
using engine::Vec2;

struct OnTopCase {
  std::string name;
  int backdrop_sort_order;  // the fixture's canvas, first in the hierarchy, has sort order 2
  Vec2 point;               // canvas units from the screen centre, y up
  std::string on_top;       // "" for nothing
};
void PrintTo(const OnTopCase& c, std::ostream* os) { *os << c.name; }

// One colour for each element, so the drawn pixel names the element on top.
struct Piece {
  const char* name;
  Rgba colour;
};
constexpr Piece kPieces[] = {
    {"Pouch", {200, 40, 40, 255}},  {"Pocket", {40, 200, 40, 255}}, {"Patch", {40, 40, 200, 255}},
    {"Sheet", {200, 200, 40, 255}}, {"Ribbon", {40, 200, 200, 255}},
};

class OnTopTest : public desktop_testing::DrawFixture, public ::testing::WithParamInterface<OnTopCase> {
 protected:
  // Two canvases: the fixture's "Canvas" (sort order 2) with a pouch, a pocket
  // sewn on it (its child) and a patch laid over both (the pouch's later
  // sibling); then "Backdrop", later in the hierarchy, with a sheet under all of
  // them and a ribbon on the sheet. Every piece is an image, a trigger collider
  // of its own size and a paint surface.
  OnTopTest() {
    canvas->get<ui::Canvas>()->sort_order = 2;
    GameObject& backdrop = h.world.create_object("Backdrop");
    backdrop.add<ui::RectTransform>().size = ui::Canvas::kReference;
    backdrop.add<ui::Canvas>().sort_order = GetParam().backdrop_sort_order;
    GameObject& pouch = piece("Pouch", {-200, 0}, {300, 300}, *canvas);
    piece("Pocket", {50, 0}, {100, 100}, pouch);  // -200 to -100 across
    piece("Patch", {-120, 0}, {100, 100}, *canvas);
    GameObject& sheet = piece("Sheet", {0, 0}, {800, 400}, backdrop);
    piece("Ribbon", {200, 0}, {100, 100}, sheet);
    GameObject& spray = h.world.create_object("Spray");
    spray.add<surfaces::PaintDecal>().radius = 6;
    spray.add<surfaces::ScreenHitPainter>();
  }

  GameObject& piece(const std::string& name, Vec2 at, Vec2 size, GameObject& parent) {
    GameObject& o = element(name, at, size, &parent);
    auto& image = o.add<ui::Image>();
    const Rgba c = colour_of(name);
    image.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    o.add<physics::BoxCollider>(size);
    // A layer pixel every 4 canvas units, so the brush reaches a pixel on every piece.
    o.add<surfaces::PaintSurface>().set_resolution(static_cast<int>(size.x) / 4, static_cast<int>(size.y) / 4);
    return o;
  }
  static Rgba colour_of(const std::string& name) {
    for (const Piece& p : kPieces)
      if (name == p.name) return p.colour;
    return {};
  }
  static Vec2 screen(Vec2 canvas_point) { return {960 + canvas_point.x, 540 - canvas_point.y}; }
  static std::string name_of(const GameObject* o) { return o ? o->name() : ""; }

  std::string drawn(Vec2 point) {
    const Rgba seen = at(draw(), point);
    for (const Piece& p : kPieces)
      if (desktop_testing::near(seen, p.colour)) return p.name;
    return "";
  }
  std::string raycast(Vec2 point) {
    const ui::Graphic* hit = h.world.service<ui::PointerInput>().raycast(screen(point));
    return hit ? hit->object().name() : "";
  }
  // Presses there for one frame: the collider it hovers and the surface it paints.
  std::pair<std::string, std::string> press(Vec2 point) {
    h.world.input().set_finger(true, screen(point));
    h.step();
    std::string painted;
    for (const Piece& p : kPieces)
      if (h.world.find(p.name)->get<surfaces::PaintSurface>()->painted_pixels() > 0) painted += p.name;
    return {name_of(h.world.service<physics::ContactService>().hovered().get()), painted};
  }
};

TEST_P(OnTopTest, DrawingRaycastPointerOverAndPaintAgree) {
  const OnTopCase& c = GetParam();
  EXPECT_EQ(drawn(c.point), c.on_top) << "drawn";
  EXPECT_EQ(raycast(c.point), c.on_top) << "raycast";
  const auto [hovered, painted] = press(c.point);
  EXPECT_EQ(hovered, c.on_top) << "pointer-over";
  EXPECT_EQ(painted, c.on_top) << "painted";
}

INSTANTIATE_TEST_SUITE_P(
    Scene, OnTopTest,
    ::testing::Values(
        OnTopCase{"higher sort order beats a canvas later in the hierarchy", 1, {-300, 100}, "Pouch"},
        OnTopCase{"equal sort orders go by the hierarchy", 2, {-300, 100}, "Sheet"},
        OnTopCase{"a higher sort order later in the hierarchy", 3, {-300, 100}, "Sheet"},
        OnTopCase{"child over its parent", 1, {-190, 0}, "Pocket"},
        OnTopCase{"later sibling over the earlier sibling's child", 1, {-135, 0}, "Patch"},
        OnTopCase{"later sibling over the earlier sibling", 1, {-80, 40}, "Patch"},
        OnTopCase{"the canvas below shows beside the pieces above", 1, {-20, 150}, "Sheet"},
        OnTopCase{"child on the canvas below", 1, {200, 0}, "Ribbon"},
        OnTopCase{"a canvas sorted higher covers a child and its parent", 3, {-190, 0}, "Sheet"},
        OnTopCase{"nothing there", 1, {600, 0}, ""}),
    testing_support::CaseName{});

}  // namespace
