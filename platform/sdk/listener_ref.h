// A listener of an SDK that is a component of the game: kept through the
// component's handle, so a listener that is gone reads as null instead of
// dangling. Resolve it only on the frame thread.
#pragma once

#include <type_traits>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace sdk {

template <class Listener>
class ListenerRef {
 public:
  ListenerRef() = default;
  template <class C>
    requires std::is_base_of_v<Listener, C> && std::is_base_of_v<engine::Component, C>
  explicit ListenerRef(C& component) : owner_(component.template self<engine::Component>()) {}

  // The listener, or null when none was given or its component is gone.
  Listener* get() const { return dynamic_cast<Listener*>(owner_.get()); }
  bool given() const { return owner_.world() != nullptr; }
  engine::World* world() const { return owner_.world(); }

 private:
  engine::Ref<engine::Component> owner_;
};

}  // namespace sdk
