// Maps world points onto an element's own plane (local z = 0) as the
// orthographic camera sees it: the camera looks along z, so a world point is
// its x and y. Hit tests and screen-to-local conversions share this.
#pragma once

#include "platform/engine/math.h"

namespace ui {

struct PlanePoint {
  engine::Vec2 local;
  // The plane is seen edge-on (an axis scaled to zero, or turned a quarter about x
  // or y): nothing can be hit on it, and `local` is only a projection.
  bool flat = false;
};

PlanePoint world_to_plane(const engine::Mat4& world_matrix, engine::Vec2 world_point);

}  // namespace ui
