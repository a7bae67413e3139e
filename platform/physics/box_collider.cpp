/*
 * Builds a box's outline as one four-cornered piece, mapping each local corner through the
 * object's transform. The setters report the change so that a kept outline is rebuilt.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace physics {

void BoxCollider::set_size(engine::Vec2 size) {
  size_ = size;
  outline_changed();
}

void BoxCollider::set_offset(engine::Vec2 offset) {
  offset_ = offset;
  outline_changed();
}

void BoxCollider::shape_under(const Affine2& world, WorldShape& out) const {
  out.clear();
  // A negative size counts as its absolute value: {2, -4} gives halves of 1 and 2.
  const engine::Vec2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
  out.points.push_back(world.apply({offset_.x - half.x, offset_.y - half.y}));
  out.points.push_back(world.apply({offset_.x + half.x, offset_.y - half.y}));
  out.points.push_back(world.apply({offset_.x + half.x, offset_.y + half.y}));
  out.points.push_back(world.apply({offset_.x - half.x, offset_.y + half.y}));
  out.close_piece();
  out.finish();
}

}  // namespace physics
