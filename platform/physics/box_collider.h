// A rectangular trigger collider: a box of `size` centred at `offset`, both in
// the object's local units, turned and scaled with the object.
#pragma once

#include "platform/physics/collider.h"

namespace physics {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(engine::Vec2 size, engine::Vec2 offset = {}) : size_(size), offset_(offset) {}

  engine::Vec2 size() const { return size_; }
  void set_size(engine::Vec2 size);
  engine::Vec2 offset() const { return offset_; }
  void set_offset(engine::Vec2 offset);

  void shape_under(const Affine2& world, WorldShape& out) const override;

 private:
  engine::Vec2 size_{1, 1};
  engine::Vec2 offset_;
};

}  // namespace physics
