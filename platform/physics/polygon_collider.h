// A trigger collider whose outline is a polygon given by its corners in the
// object's local units; hollow outlines are allowed.
#pragma once

#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/convex_pieces.h"

namespace physics {

class PolygonCollider : public Collider {
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<engine::Vec2> corners) { set_points(std::move(corners)); }

  const std::vector<engine::Vec2>& points() const { return points_; }
  // Replaces the outline; it is cut into convex pieces once here, not every frame.
  void set_points(std::vector<engine::Vec2> corners);

  void shape_under(const Affine2& world, WorldShape& out) const override;

 private:
  std::vector<engine::Vec2> points_;
  ConvexPieces pieces_;
};

}  // namespace physics
