// A scene object: name, tag, own active flag, place in the tree, transform and
// components. Objects are made, copied, moved and destroyed through the World.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"

namespace engine {

// What the scene must have put on or above an object and did not: a content
// fault, which costs the callback that looked for it, never the process.
class MissingContentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct Transform {
  Vec3 position;        // local, relative to the parent
  Vec3 euler_degrees;   // local
  Vec3 scale{1, 1, 1};  // local
};

class GameObject {
 public:
  GameObject(World& world, SlotId id, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  ObjectRef ref() const { return {id_of(*world_), id_}; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  // Full path from the root, names joined by '/'.
  std::string path() const;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  bool is_persistent() const { return persistent_; }
  // Some part watches this object's moves (see World::watch_moves).
  bool moves_watched() const { return move_watchers_ > 0; }

  // Tree.
  GameObject* parent() const { return parent_; }
  std::size_t child_count() const { return children_.size(); }
  // Child n, counted from 0; throws with the index and count when out of range.
  GameObject& child(std::size_t n) const;
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t sibling_index() const;
  void set_parent(GameObject* parent, bool keep_world_position = false);
  GameObject* find_child(const std::string& name) const;
  // The parent this object must have; throws a MissingContentError naming the
  // object when it is a root.
  GameObject& require_parent() const;

  // Transform; world values follow the parent chain.
  // Changes go through the setters, so that the world hears of every move.
  const Transform& transform() const { return transform_; }
  Vec3 local_position() const { return transform_.position; }
  void set_local_position(Vec3 p);
  Vec3 local_scale() const { return transform_.scale; }
  void set_local_scale(Vec3 s);
  Vec3 local_euler() const { return transform_.euler_degrees; }
  void set_local_euler(Vec3 e);
  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 world_position() const;
  void set_world_position(Vec3 p);

  // Components in the order they were added.
  const std::vector<Component*>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (Component* c : components_)
      if (auto* t = component_cast<T>(c)) return t;
    return nullptr;
  }
  // The component of type T that the scene must have put on this object; throws
  // a MissingContentError naming the object and the type when there is none.
  template <class T>
  T& require() const {
    if (T* found = get<T>()) return *found;
    throw_missing(typeid(T));
  }
  // The nearest component of type T on this object or one of its ancestors; the
  // same error, naming this object, when none of them has one.
  template <class T>
  T& require_at_or_above() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* found = o->get<T>()) return *found;
    throw_missing(typeid(T));
  }
  template <class T>
  Ref<T> find() const {
    T* t = get<T>();
    return t ? t->template self<T>() : Ref<T>{};
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = component_cast<T>(c)) out.push_back(t);
    return out;
  }
  // Components of type T on this object and below, in hierarchy order.
  template <class T>
  std::vector<T*> get_in_subtree(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_subtree<T>(out, include_inactive);
    return out;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    std::unique_ptr<T> component = make_component<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> component);
  [[noreturn]] void throw_missing(const std::type_info& type) const;
  void change(Vec3& part, Vec3 value);
  template <class T>
  void collect_in_subtree(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (Component* c : components_)
      if (auto* t = component_cast<T>(c)) out.push_back(t);
    for (GameObject* ch : children_) ch->collect_in_subtree<T>(out, include_inactive);
  }

  World* world_;
  SlotId id_;
  std::string name_;
  std::string tag_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool created_ = false;  // made, so it takes part in the lifecycle (false while its scene is being built)
  bool persistent_ = false;
  bool destroy_pending_ = false;
  bool move_listed_ = false;             // on the world's list of moved objects
  std::uint32_t move_watchers_ = 0;      // parts watching this object's moves
  std::uint32_t move_watchers_below_ = 0;  // the same, summed over the subtree
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<Component*> components_;
  Transform transform_;
};

}  // namespace engine

