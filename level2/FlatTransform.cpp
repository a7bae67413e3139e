/*
 * Works out world rotation and scale by walking from an object through its parents to the root,
 * the object itself included, and uses both to refit an object to a new parent.
 */
#include "level2/FlatTransform.h"

#include "platform/engine/object.h"

namespace flat_transform {

namespace {
// A zero scale on an axis cannot be divided out; the object keeps its own there.
float divided(float value, float by, float fallback) { return by == 0 ? fallback : value / by; }
}  // namespace

engine::Vec3 world_euler(const engine::GameObject& object) {
  engine::Vec3 sum;
  for (const engine::GameObject* o = &object; o; o = o->parent()) sum = sum + o->local_euler();
  return sum;
}

engine::Vec3 world_scale(const engine::GameObject& object) {
  engine::Vec3 product{1, 1, 1};
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    const engine::Vec3 s = o->local_scale();
    product = {product.x * s.x, product.y * s.y, product.z * s.z};
  }
  return product;
}

// Rotation and scale are read first, while the old parent chain still stands. The new local values
// then take out the parent's share: a world turn of 30 under a parent at 10 becomes 20, and a
// world scale of 0.5 under a parent at 2 becomes 0.25.
void reparent_in_place(engine::GameObject& object, engine::GameObject& parent) {
  const engine::Vec3 euler = world_euler(object);
  const engine::Vec3 scale = world_scale(object);
  const engine::Vec3 own = object.local_scale();
  object.set_parent(&parent, true);
  const engine::Vec3 parent_scale = world_scale(parent);
  object.set_local_euler(euler - world_euler(parent));
  object.set_local_scale({divided(scale.x, parent_scale.x, own.x), divided(scale.y, parent_scale.y, own.y),
                          divided(scale.z, parent_scale.z, own.z)});
}

}  // namespace flat_transform
