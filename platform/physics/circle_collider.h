// A round trigger collider of `radius` centred at `offset`, in the object's
// local units.
#pragma once

#include "platform/physics/collider.h"

namespace physics {

class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius, engine::Vec2 offset = {}) : radius_(radius), offset_(offset) {}

  float radius() const { return radius_; }
  void set_radius(float radius);
  engine::Vec2 offset() const { return offset_; }
  void set_offset(engine::Vec2 offset);

  // An object scaled unevenly keeps the collider round, with the radius scaled by
  // the larger axis: it then reaches a little further than the drawn ellipse,
  // which suits a trigger better than missing part of it.
  void shape_under(const Affine2& world, WorldShape& out) const override;

 private:
  float radius_ = 0.5f;
  engine::Vec2 offset_;
};

}  // namespace physics
