// How the contact and hover systems send an event hook to the live components
// of an object: through the engine's one delivery rule (engine/hook_delivery.h),
// the same as the finger events of the UI.
#pragma once

#include <utility>

#include "platform/engine/handles.h"
#include "platform/engine/hook_delivery.h"
#include "platform/engine/world.h"

namespace physics {

class LiveComponents {
 public:
  template <class Hook>
  void notify(engine::World& world, const engine::ObjectRef& target, const char* what, Hook&& hook) const {
    engine::deliver_hook(world, target, what, std::forward<Hook>(hook));
  }
};

}  // namespace physics
