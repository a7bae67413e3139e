/*
 * Converts between screen pixels, canvas units and world units, and keeps the canvas's transform
 * and rectangle fitted to the screen. Sizes and movements go through scale_factor, while points go
 * through the object's world matrix, which fit_to_screen sets up.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/plane.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"

namespace ui {

using engine::Vec2;

float Canvas::scale_factor() const {
  // A screen 540 pixels high gives 0.5. The floor of one pixel keeps the factor above zero, since
  // size and screen_delta_to_canvas divide by it.
  return static_cast<float>(std::max(world().screen().height, 1)) / kReference.y;
}

Vec2 Canvas::size() const {
  const engine::Screen& screen = world().screen();
  return Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)} / scale_factor();
}

Vec2 Canvas::screen_to_canvas(Vec2 screen) const {
  return world_to_plane(object().world_matrix(), world().screen().screen_to_world(screen)).local;
}

Vec2 Canvas::canvas_to_screen(Vec2 local) const {
  return world().screen().world_to_screen(canvas_to_world(local).xy());
}

engine::Vec3 Canvas::canvas_to_world(Vec2 local) const {
  return object().world_matrix().transform_point({local.x, local.y, 0});
}

Vec2 Canvas::screen_delta_to_canvas(Vec2 delta) const {
  const float factor = scale_factor();
  // At a factor of 0.5, a finger moving 10 pixels down gives -20 units in y.
  return {delta.x / factor, -delta.y / factor};
}

void Canvas::fit_to_screen() {
  constexpr float world_per_unit = engine::Screen::kViewHeight / kReference.y;
  engine::GameObject& self = object();
  self.set_local_position({0, 0, 0});
  self.set_local_scale({world_per_unit, world_per_unit, world_per_unit});
  RectTransform* rect = self.get<RectTransform>();
  if (!rect) {
    // Sized from nothing, so children placed before the canvas had a rectangle
    // keep the anchored positions they were given.
    rect = &self.add<RectTransform>();
    rect->size = {0, 0};
  }
  rect->pivot = {0.5f, 0.5f};
  rect->anchor = {0.5f, 0.5f};
  // This runs every frame through on_frame, so the rectangle is resized only when the size
  // differs.
  if (rect->size != size()) rect->set_size(size());
}

void Canvas::on_created() {
  fit_to_screen();
  world().service<PointerInput>();
}

Canvas* canvas_of(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (Canvas* canvas = o->get<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace ui
