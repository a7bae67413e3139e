/*
 * Changes to an object's components, active flag and parent are handed to the World, while its
 * transform is stored here as local values. World matrices and positions are not cached: each call
 * walks up the parent chain, so its cost grows with depth. The local setters share one path that
 * tells the World of a move, and setting a world position ends in that path too.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/checked.h"
#include "platform/engine/world.h"

namespace engine {

GameObject::GameObject(World& world, SlotId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

void GameObject::attach(std::unique_ptr<Component> component) { world_->attach_component(*this, std::move(component)); }

void GameObject::throw_missing(const std::type_info& type) const {
  throw MissingContentError("'" + path() + "' has no " + readable_type_name(type));
}

GameObject& GameObject::require_parent() const {
  if (parent_) return *parent_;
  throw MissingContentError("'" + path() + "' has no parent");
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::set_active(bool active) { world_->set_active(*this, active); }

GameObject& GameObject::child(std::size_t n) const { return *content_at(children_, n, "child"); }

// A linear search by address, among the World's roots when there is no parent.
std::size_t GameObject::sibling_index() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->roots();
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  // Taken before the parent changes, as it is worked out through the old chain. Only position is
  // restored; rotation and scale stay local values, so their world effect may change.
  const Vec3 world_pos = world_position();
  world_->set_parent(*this, parent);
  if (keep_world_position) set_world_position(world_pos);
}

// Looks at direct children only; the first with the name wins, and null means none has it.
GameObject* GameObject::find_child(const std::string& name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

// Byte-equal values give the same matrix, so writing a value the transform
// already holds is no move. (Values equal only as numbers, 0 and -0, count as
// a move; a NaN written again does not.)
void GameObject::change(Vec3& part, Vec3 value) {
  if (std::memcmp(&part, &value, sizeof(Vec3)) == 0) return;
  part = value;
  world_->note_moved(*this);
}

void GameObject::set_local_position(Vec3 p) { change(transform_.position, p); }

void GameObject::set_local_scale(Vec3 s) { change(transform_.scale, s); }

void GameObject::set_local_euler(Vec3 e) { change(transform_.euler_degrees, e); }

Mat4 GameObject::local_matrix() const {
  return Mat4::trs(transform_.position, transform_.euler_degrees, transform_.scale);
}

Mat4 GameObject::world_matrix() const {
  return parent_ ? parent_->world_matrix() * local_matrix() : local_matrix();
}

Vec3 GameObject::world_position() const {
  // The object's own rotation and scale do not shift its origin, so the parent's matrix is enough.
  return parent_ ? parent_->world_matrix().transform_point(transform_.position) : transform_.position;
}

void GameObject::set_world_position(Vec3 p) {
  if (!parent_) {
    set_local_position(p);
    return;
  }
  // Undoes the parent's matrix: under an unrotated root parent at x 10 with scale 2, world x 14
  // becomes local x 2. A parent with no inverse yields the identity, so p is then taken as local.
  Vec3 local = parent_->world_matrix().inverse_affine().transform_point(p);
  // A parent flattened on z cannot carry a world z; the object keeps its own.
  if (parent_->world_matrix().m[2][2] == 0) local.z = transform_.position.z;
  set_local_position(local);
}

}  // namespace engine
