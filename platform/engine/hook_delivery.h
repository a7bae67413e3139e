// Delivers one event hook (a contact, a hover, a finger event) to the live
// components of an object, each call guarded so that a throwing behaviour costs
// only its own call. The contact, hover and pointer systems all deliver through
// here, so one rule holds for every event hook, whatever its hooks do meanwhile:
// - those called are the components the object had when the delivery began: one
//   added by a hook hears the next event, not this one (as with per-frame updates);
// - one disabled by an earlier hook of the same delivery, or whose object was
//   deactivated, is skipped;
// - one destroyed by an earlier hook is still called, as a destruction takes
//   effect only at the end of the frame.
#pragma once

#include <cstddef>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

// Calls `hook` on those live components of `target` that `wanted` picks.
template <class Wanted, class Hook>
void deliver_hook(World& world, const ObjectRef& target, const char* what, Wanted&& wanted, Hook&& hook) {
  const GameObject* object = target.get();
  if (!object) return;
  // Components leave an object's list only at the end of the frame, so during
  // the delivery its first `count` entries stay the ones it began with.
  const std::size_t count = object->components().size();
  for (std::size_t i = 0; i < count; ++i) {
    object = target.get();
    if (!object || i >= object->components().size()) return;
    Component* c = object->components()[i];
    if (c->is_live() && wanted(*c)) world.guarded(c, what, [&] { hook(*c); });
  }
}

// The same for every live component of `target`.
template <class Hook>
void deliver_hook(World& world, const ObjectRef& target, const char* what, Hook&& hook) {
  deliver_hook(world, target, what, [](const Component&) { return true; }, hook);
}

}  // namespace engine
