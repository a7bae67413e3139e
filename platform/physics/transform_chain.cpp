#include "platform/physics/transform_chain.h"

#include <cstring>
#include <type_traits>

namespace physics {

namespace {

static_assert(std::is_trivially_copyable_v<engine::Transform> && sizeof(engine::Transform) == 9 * sizeof(float),
              "transforms are compared byte for byte");

// Byte-equal transforms give the same matrix; the few that are equal only as
// numbers (0 and -0) just cost a rebuild, and one holding NaN still compares equal
// to itself, so its empty outline is not rebuilt every frame.
bool same(const engine::Transform& a, const engine::Transform& b) {
  return std::memcmp(&a, &b, sizeof(engine::Transform)) == 0;
}

bool take(engine::Transform& seen, const engine::Transform& now) {
  if (same(seen, now)) return false;
  seen = now;
  return true;
}

}  // namespace

bool TransformChain::refresh(const engine::GameObject& object) {
  bool changed = take(own_, object.transform()) || !seen_once_;
  seen_once_ = true;
  std::size_t level = 0;
  for (const engine::GameObject* o = object.parent(); o; o = o->parent(), ++level) {
    if (level == ancestors_.size()) {
      ancestors_.push_back(o->transform());
      changed = true;
    } else {
      changed = take(ancestors_[level], o->transform()) || changed;
    }
  }
  if (level != ancestors_.size()) {
    ancestors_.resize(level);
    changed = true;
  }
  return changed;
}

}  // namespace physics
