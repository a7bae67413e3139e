/*
 * Compares each reading with the last and sends hooks only on a change.
 */
#include "platform/physics/hover_tracker.h"

#include "platform/engine/hook_delivery.h"

namespace physics {

void HoverTracker::update(engine::World& world, const engine::ObjectRef& under_finger) {
  if (under_finger == hovered_) return;
  const engine::ObjectRef left = hovered_;
  // Stored before the hooks run, so a hook reading hovered() gets the new object.
  hovered_ = under_finger;
  engine::deliver_hook(world, left, "hover end", [](engine::Component& c) { c.on_hover_end(); });
  engine::deliver_hook(world, under_finger, "hover begin", [](engine::Component& c) { c.on_hover_begin(); });
}

}  // namespace physics
