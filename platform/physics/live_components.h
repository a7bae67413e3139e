// Sends one event hook to every live component of an object, each call guarded
// so that a throwing behaviour costs only its own call. Components are held by
// handle while the hooks run, so a hook that removes or adds components is safe.
#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace physics {

class LiveComponents {
 public:
  template <class Hook>
  void notify(engine::World& world, const engine::ObjectRef& target, const char* what, Hook&& hook) {
    const engine::GameObject* object = target.get();
    if (!object) return;
    listeners_.clear();
    for (engine::Component* c : object->components()) listeners_.push_back(c->self<engine::Component>());
    for (const engine::Ref<engine::Component>& ref : listeners_) {
      engine::Component* c = ref.get();
      if (c && c->is_live()) world.guarded(c, what, [&] { hook(*c); });
    }
  }

 private:
  std::vector<engine::Ref<engine::Component>> listeners_;  // kept to spare an allocation per event
};

}  // namespace physics
