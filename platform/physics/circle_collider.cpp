/*
 * Builds a circle's outline from its mapped centre and scaled radius; the setters report changes.
 */
#include "platform/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

namespace physics {

void CircleCollider::set_radius(float radius) {
  radius_ = radius;
  outline_changed();
}

void CircleCollider::set_offset(engine::Vec2 offset) {
  offset_ = offset;
  outline_changed();
}

void CircleCollider::shape_under(const Affine2& world, WorldShape& out) const {
  out.clear();
  // A flattened object leaves the outline empty, instead of a circle sized by its remaining axis.
  if (world.flattens()) return;
  const float scale = std::max(world.x_axis_length(), world.y_axis_length());
  out.set_circle(world.apply(offset_), std::fabs(radius_) * scale);
  out.finish();
}

}  // namespace physics
