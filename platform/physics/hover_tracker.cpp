/*
 * Compares the object under the finger with the remembered one and, on a change, sends hover end
 * before hover begin.
 */
#include "platform/physics/hover_tracker.h"

namespace physics {

void HoverTracker::update(engine::World& world, const engine::ObjectRef& under_finger) {
  if (under_finger == hovered_) return;
  const engine::ObjectRef left = hovered_;
  // Stored before the hooks run, so a hook that asks hovered() gets the new object.
  hovered_ = under_finger;
  listeners_.notify(world, left, "hover end", [](engine::Component& c) { c.on_hover_end(); });
  listeners_.notify(world, under_finger, "hover begin", [](engine::Component& c) { c.on_hover_begin(); });
}

}  // namespace physics
