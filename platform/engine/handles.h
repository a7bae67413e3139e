// Generational handles: the only way one component refers to an object or to
// another component. A handle to something destroyed, or into a world that is
// gone, reads as empty.
//
// While a template object is being copied (World::instantiate), a handle that
// names a part of the copied subtree is redirected to that part's copy when it
// is copied, whether by construction or by assignment: a component's copy
// constructor may set its handles either way. Handles to anything outside the
// subtree, and every copy made at any other time, name what their source names.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/world_table.h"

namespace engine {

class GameObject;
class Component;

struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t revision = 0;  // 0 never names a live slot
  constexpr bool operator==(const SlotId&) const = default;
  // Index and revision in one number, for tables and orderings keyed by slot.
  constexpr std::uint64_t key() const { return (std::uint64_t{index} << 32) | revision; }
};

// Thrown when code reaches through an empty handle; the callback boundary turns it
// into one error line.
class EmptyHandleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
GameObject* resolve_object(WorldId world, SlotId id);
Component* resolve_component(WorldId world, SlotId id);
// The id a copied handle takes (see the top of this file).
SlotId remap_object(WorldId world, SlotId id);
SlotId remap_component(WorldId world, SlotId id);
}  // namespace detail

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(WorldId world, SlotId id) : world_(world), id_(id) {}
  ObjectRef(const ObjectRef& o) : world_(o.world_), id_(detail::remap_object(o.world_, o.id_)) {}
  ObjectRef& operator=(const ObjectRef& o) {
    id_ = detail::remap_object(o.world_, o.id_);
    world_ = o.world_;
    return *this;
  }

  GameObject* get() const { return detail::resolve_object(world_, id_); }
  GameObject* operator->() const { return &checked(); }
  GameObject& operator*() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return world_ == o.world_ && id_ == o.id_; }

  SlotId id() const { return id_; }
  WorldId world_id() const { return world_; }
  // The handle's world while it lives, else nullptr.
  World* world() const { return detail::live_world(world_); }

 private:
  GameObject& checked() const {
    if (GameObject* o = get()) return *o;
    throw EmptyHandleError("empty object handle");
  }
  WorldId world_;
  SlotId id_;
};

// Handle to a component of type T (or a base of it).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(WorldId world, SlotId id) : world_(world), id_(id) {}
  Ref(const Ref& o) : world_(o.world_), id_(detail::remap_component(o.world_, o.id_)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& o) : world_(o.world_id()), id_(detail::remap_component(o.world_id(), o.id())) {}
  Ref& operator=(const Ref& o) {
    id_ = detail::remap_component(o.world_, o.id_);
    world_ = o.world_;
    return *this;
  }

  T* get() const {
    // Handles are only ever made from a component of type T, so the cast is exact.
    return static_cast<T*>(detail::resolve_component(world_, id_));
  }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return world_ == o.world_ && id_ == o.id_; }

  SlotId id() const { return id_; }
  WorldId world_id() const { return world_; }
  // The handle's world while it lives, else nullptr.
  World* world() const { return detail::live_world(world_); }

 private:
  T& checked() const {
    if (T* c = get()) return *c;
    throw EmptyHandleError("empty component handle");
  }
  WorldId world_;
  SlotId id_;
};

// Storage behind handles: items live in slots whose revision grows on release.
template <class T>
class SlotPool {
 public:
  SlotId reserve() {
    if (!free_.empty()) {
      const std::uint32_t i = free_.back();
      free_.pop_back();
      return {i, slots_[i].revision};
    }
    slots_.push_back(Slot{});
    return {static_cast<std::uint32_t>(slots_.size() - 1), 1};
  }
  void place(SlotId id, std::unique_ptr<T> item) { slots_[id.index].item = std::move(item); }
  T* get(SlotId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.revision == id.revision ? s.item.get() : nullptr;
  }
  void release(SlotId id) {
    Slot& s = slots_[id.index];
    s.item.reset();
    ++s.revision;
    free_.push_back(id.index);
  }
  std::size_t live_count() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::uint32_t revision = 1;
    std::unique_ptr<T> item;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
