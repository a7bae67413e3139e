/*
 * Turns pivot, anchor and size into positions and corners, and maps screen points back onto the
 * rectangle. The object's local position is the only position stored; the anchored one is worked
 * out from it and the parent's rectangle on each call. Corners go out through the object's world
 * matrix, while hit tests come back through a projection onto its plane.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/plane.h"

namespace ui {

using engine::Vec2;
using engine::Vec3;

namespace {
const RectTransform* parent_rect(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  return parent ? parent->get<RectTransform>() : nullptr;
}

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const engine::Screen& screen_of(const RectTransform& rect) { return rect.world().screen(); }
}  // namespace

Vec2 RectTransform::anchor_in_parent() const {
  const RectTransform* parent = parent_rect(object());
  // Measured from the parent's pivot: anchor x 1, parent pivot 0.5 and width 200 give 100. Without
  // a parent rectangle the result is zero, so anchored and local position agree.
  return parent ? times(anchor - parent->pivot, parent->size) : Vec2{};
}

Vec2 RectTransform::anchored_position() const {
  return object().local_position().xy() - anchor_in_parent();
}

void RectTransform::set_anchored_position(Vec2 p) {
  const Vec2 local = anchor_in_parent() + p;
  object().set_local_position({local.x, local.y, object().local_position().z});
}

void RectTransform::set_size(Vec2 new_size) {
  const Vec2 growth = new_size - size;
  size = new_size;
  for (engine::GameObject* child : object().children()) {
    if (const RectTransform* rect = child->get<RectTransform>()) {
      // The distance the child's anchor point moves: width 100 to 140, pivot 0.5 and anchor 1 give
      // 0.5 * 40 = 20. Writing size directly skips this shift.
      const Vec2 shift = times(rect->anchor - pivot, growth);
      child->set_local_position(child->local_position() + Vec3{shift.x, shift.y, 0});
    }
  }
}

Rect RectTransform::local_rect() const {
  const Vec2 a = times(pivot, size) * -1.0f;
  const Vec2 b = a + size;
  // A negative size swaps the two corners, and contains() needs min below max.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void RectTransform::world_corners(Vec3 out[4]) const {
  const Rect r = local_rect();
  const engine::Mat4 m = object().world_matrix();
  out[0] = m.transform_point({r.min.x, r.min.y, 0});
  out[1] = m.transform_point({r.min.x, r.max.y, 0});
  out[2] = m.transform_point({r.max.x, r.max.y, 0});
  out[3] = m.transform_point({r.max.x, r.min.y, 0});
}

Rect RectTransform::screen_rect() const {
  Vec3 corners[4];
  world_corners(corners);
  const Vec2 first = screen_of(*this).world_to_screen(corners[0].xy());
  // Starts at a real corner; starting from zero would stretch the bounds to the screen's origin.
  Rect bounds{first, first};
  for (const Vec3& corner : corners) {
    const Vec2 p = screen_of(*this).world_to_screen(corner.xy());
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  return bounds;
}

bool RectTransform::contains_screen_point(Vec2 screen) const {
  // contains() counts edges as inside, so a rectangle of zero width could still be hit along its
  // line.
  if (size.x == 0 || size.y == 0) return false;
  const PlanePoint p = world_to_plane(object().world_matrix(), screen_of(*this).screen_to_world(screen));
  return !p.flat && local_rect().contains(p.local);
}

Vec2 RectTransform::screen_to_local(Vec2 screen) const {
  return world_to_plane(object().world_matrix(), screen_of(*this).screen_to_world(screen)).local;
}

}  // namespace ui
