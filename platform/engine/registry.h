// State that belongs to one world and is reached by type: what the game's classes
// call their Instance (a handle to "the one" behaviour of the class) and the
// few class-wide values the game keeps (ad statuses, a stored callback). It lives
// and dies with its world, so nothing of one world can be seen from the next.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/engine/handles.h"

namespace engine {

class Registry {
 public:
  // The value of type T, default-made on first use.
  template <class T>
  T& get() {
    auto it = entries_.find(std::type_index(typeid(T)));
    if (it == entries_.end())
      it = entries_.emplace(std::type_index(typeid(T)), std::make_unique<Entry<T>>()).first;
    return static_cast<Entry<T>&>(*it->second).value;
  }

 private:
  struct EntryBase {
    virtual ~EntryBase() = default;
  };
  template <class T>
  struct Entry : EntryBase {
    T value{};
  };
  std::map<std::type_index, std::unique_ptr<EntryBase>> entries_;
};

// The handle a class calls its Instance, kept in `world`'s registry: the one
// behaviour registers itself (`instance_of<GameManager>(world()) = self<GameManager>()`)
// and everything else reads it from the world it is given.
template <class T>
Ref<T>& instance_of(World& world);

}  // namespace engine
