// The rectangle of a UI element in canvas units: pivot, anchor point in the
// parent's rectangle, anchored position and size. The anchored position is kept
// consistent with the object's local position (they are one value seen from two
// places), so moving either moves the other.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ui {

struct Rect {
  engine::Vec2 min;
  engine::Vec2 max;
  bool contains(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  engine::Vec2 size() const { return max - min; }
  engine::Vec2 center() const { return (min + max) * 0.5f; }
};

class RectTransform : public engine::Component {
 public:
  engine::Vec2 pivot{0.5f, 0.5f};   // 0..1 inside the own rect
  engine::Vec2 anchor{0.5f, 0.5f};  // 0..1 inside the parent's rect
  engine::Vec2 size{100, 100};

  // Resizes while the children keep their anchored positions, so an element
  // anchored to an edge stays at that edge.
  void set_size(engine::Vec2 new_size);

  // Local position relative to the anchor point.
  engine::Vec2 anchored_position() const;
  void set_anchored_position(engine::Vec2 p);
  // The own rectangle in local units (pivot at the origin).
  Rect local_rect() const;
  // Where the anchor point lies in the parent's local units.
  engine::Vec2 anchor_in_parent() const;
  // The four corners in world units: bottom left, top left, top right, bottom right.
  void world_corners(engine::Vec3 out[4]) const;
  // Screen pixel rectangle (axis aligned bounds of the corners).
  Rect screen_rect() const;
  // Whether a screen pixel lies inside the rectangle as transformed.
  bool contains_screen_point(engine::Vec2 screen) const;
  // A screen pixel in this rectangle's local units.
  engine::Vec2 screen_to_local(engine::Vec2 screen) const;
};

}  // namespace ui
