/*
 * Cuts the polygon when its corners are set and afterwards only carries the stored pieces through
 * a transform.
 */
#include "platform/physics/polygon_collider.h"

namespace physics {

void PolygonCollider::set_points(std::vector<engine::Vec2> corners) {
  points_ = std::move(corners);
  pieces_ = convex_pieces(points_);
  outline_changed();
}

// An affine map keeps convex pieces convex, so the cut made in local units still holds.
void PolygonCollider::shape_under(const Affine2& world, WorldShape& out) const {
  out.clear();
  std::uint32_t begin = 0;
  for (const std::uint32_t end : pieces_.ends) {
    for (std::uint32_t i = begin; i < end; ++i) out.points.push_back(world.apply(pieces_.points[i]));
    out.close_piece();
    begin = end;
  }
  out.finish();
}

}  // namespace physics
