// The local transforms of an object and of every ancestor, as last seen. Equal
// chains give equal world matrices, so comparing the chain tells whether an
// object has moved without multiplying the matrices out.
#pragma once

#include <vector>

#include "platform/engine/object.h"

namespace physics {

class TransformChain {
 public:
  // Records the chain of `object` and says whether it differs from the one
  // recorded before (the first call always does).
  bool refresh(const engine::GameObject& object);

 private:
  bool seen_once_ = false;
  engine::Transform own_;                      // kept here: most colliders sit on objects at the root
  std::vector<engine::Transform> ancestors_;  // the parent's first, up to the root
};

}  // namespace physics
