#include "platform/physics/draw_order.h"

#include <vector>

namespace physics {

namespace {

// The object's place in the tree: its sibling index at every level from the root down.
std::vector<std::size_t> tree_position(const engine::GameObject& object) {
  std::vector<std::size_t> position;
  for (const engine::GameObject* o = &object; o; o = o->parent()) position.push_back(o->sibling_index());
  return {position.rbegin(), position.rend()};
}

}  // namespace

bool drawn_above(const engine::GameObject& a, const engine::GameObject& b) {
  // Depth-first order is the order of these index paths; a parent's path is a
  // prefix of its child's, and the shorter path sorts first.
  return tree_position(b) < tree_position(a);
}

}  // namespace physics
