// Pointer-over on colliders: remembers the object whose collider is under the
// finger and tells that object's components when the finger enters it and when
// it leaves or lifts.
#pragma once

#include "platform/engine/handles.h"
#include "platform/engine/world.h"

namespace physics {

class HoverTracker {
 public:
  // `under_finger` is the object under the finger this frame (empty when the
  // finger is up or over no collider).
  void update(engine::World& world, const engine::ObjectRef& under_finger);
  const engine::ObjectRef& hovered() const { return hovered_; }

 private:
  engine::ObjectRef hovered_;
};

}  // namespace physics
