// State that belongs to one world and is reached by type. Two kinds live here:
// values (what the game's classes call their Instance, a handle to "the one"
// behaviour of the class, and the few class-wide values the game keeps: ad
// statuses, a stored callback), default-made; and parts, made with arguments
// (the platform layers' services, made with their world). It lives and dies
// with its world, so nothing of one world can be seen from the next.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/handles.h"

namespace engine {

class Registry {
 public:
  // The value of type T, default-made on first use.
  template <class T>
  T& get() {
    if (T* known = find<T>()) return *known;
    return add<T>();
  }

  // The value or part of type T, or nullptr before its first use.
  template <class T>
  T* find() const {
    auto it = entries_.find(std::type_index(typeid(T)));
    return it == entries_.end() ? nullptr : &static_cast<Entry<T>&>(*it->second).value;
  }

  // Makes the part of type T from `args`; there is none yet. Parts are ended by
  // end_parts(), values only with the registry.
  template <class T, class... Args>
  T& add_part(Args&&... args) {
    T& part = add<T>(std::forward<Args>(args)...);
    parts_.push_back(std::type_index(typeid(T)));
    return part;
  }

  // Ends the parts, the last made first, since a part may use those made before
  // it. The values stay: components may read them while they are torn down.
  void end_parts() {
    while (!parts_.empty()) {
      const auto last = entries_.find(parts_.back());
      parts_.pop_back();
      // Out of the store before it ends, so that nothing its end reaches finds it.
      const std::unique_ptr<EntryBase> ending = std::move(last->second);
      entries_.erase(last);
    }
  }

 private:
  struct EntryBase {
    virtual ~EntryBase() = default;
  };
  template <class T>
  struct Entry : EntryBase {
    template <class... Args>
    explicit Entry(Args&&... args) : value{std::forward<Args>(args)...} {}
    T value;
  };

  // Made before it is listed: making a part may make the parts it needs first.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_unique<Entry<T>>(std::forward<Args>(args)...);
    T& value = made->value;
    entries_.emplace(std::type_index(typeid(T)), std::move(made));
    return value;
  }

  std::map<std::type_index, std::unique_ptr<EntryBase>> entries_;
  std::vector<std::type_index> parts_;  // in the order they were made
};

// The handle a class calls its Instance, kept in `world`'s registry: the one
// behaviour registers itself (platform/engine/instance.h) and everything else
// reads it from the world it is given.
template <class T>
Ref<T>& instance_of(World& world);

}  // namespace engine
