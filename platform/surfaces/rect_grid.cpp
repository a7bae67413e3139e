/*
 * Converts screen points and brush radii into pixels of a grid stretched over an element's
 * rectangle. of() turns away flat or missing rectangles, the constructor works out grid pixels per
 * local unit, and stroke() joins both conversions. Points pass through local space; lengths go
 * from canvas to local to grid, separately along x and y.
 */
#include "platform/surfaces/rect_grid.h"

#include <cmath>

#include "platform/ui/canvas.h"

namespace surfaces {
namespace {

constexpr float kFlat = 1e-6f;

// How many canvas units one local unit of the element spans along its own x and y:
// the scale of every transform between the element and its canvas.
engine::Vec2 canvas_scale(const engine::GameObject& object) {
  const engine::Mat4 to_world = object.world_matrix();
  const ui::Canvas* canvas = ui::canvas_of(object);
  const engine::Mat4 to_canvas = canvas ? canvas->object().world_matrix().inverse_affine() * to_world : to_world;
  // The lengths of the transformed x and y axes, so a rotation alone leaves the scale unchanged.
  return {std::hypot(to_canvas.m[0][0], to_canvas.m[0][1]), std::hypot(to_canvas.m[1][0], to_canvas.m[1][1])};
}

}  // namespace

std::optional<RectGrid> RectGrid::of(const engine::GameObject& object, int width, int height) {
  const auto* rect = object.get<ui::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Vec2 size = rect->local_rect().size();
  const engine::Vec2 scale = canvas_scale(object);
  // Both values are divisors later: size in the constructor, scale in canvas_length().
  if (size.x < kFlat || size.y < kFlat || scale.x < kFlat || scale.y < kFlat) return std::nullopt;
  return RectGrid(*rect, {static_cast<float>(width), static_cast<float>(height)}, scale);
}

RectGrid::RectGrid(const ui::RectTransform& rect, engine::Vec2 grid_size, engine::Vec2 canvas_per_local)
    : rect_(&rect), local_(rect.local_rect()), canvas_per_local_(canvas_per_local) {
  const engine::Vec2 size = local_.size();
  pixels_per_local_ = {grid_size.x / size.x, grid_size.y / size.y};
}

engine::Vec2 RectGrid::screen_to_grid(engine::Vec2 screen) const {
  const engine::Vec2 local = rect_->screen_to_local(screen);
  // Local y grows upwards, grid rows downwards.
  return {(local.x - local_.min.x) * pixels_per_local_.x, (local_.max.y - local.y) * pixels_per_local_.y};
}

engine::Vec2 RectGrid::canvas_length(float length) const {
  // A 256-pixel grid over 512 local units has 0.5 pixels per unit; at canvas scale 2, a length of
  // 30 gives 30 / 2 * 0.5 = 7.5 pixels.
  return {length / canvas_per_local_.x * pixels_per_local_.x, length / canvas_per_local_.y * pixels_per_local_.y};
}

GridStroke RectGrid::stroke(engine::Vec2 from_screen, engine::Vec2 to_screen, float canvas_radius) const {
  return {screen_to_grid(from_screen), screen_to_grid(to_screen), canvas_length(canvas_radius)};
}

}  // namespace surfaces
