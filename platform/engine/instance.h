// The one behaviour of a class that the rest of a world reaches by the class's
// name (what the game's classes call their Instance), kept in the world's
// registry: a level's behaviour registers itself and the last one created wins;
// a record that lives for the whole run keeps the first one and lets later
// copies go.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace engine {

// Makes `behaviour` the Instance of `As` (its own class unless it stands in for a
// base) in its world.
template <class T, class As = T>
void register_instance(T& behaviour) {
  instance_of<As>(behaviour.world()) = behaviour.template self<T>();
}

// The first one created stays the Instance; a later copy destroys its object.
// Either is kept across scene changes, as the one that stays must be. True for
// the one that stays.
template <class T, class As = T>
bool keep_first_instance(T& behaviour) {
  World& world = behaviour.world();
  Ref<As>& registered = instance_of<As>(world);
  const bool first = !registered;
  if (first)
    registered = behaviour.template self<T>();
  else
    world.destroy(behaviour.object());
  world.keep_across_scenes(behaviour.object());
  return first;
}

}  // namespace engine
