#include "platform/surfaces/draw_order.h"

#include <algorithm>
#include <vector>

#include "platform/ui/canvas.h"

namespace surfaces {
namespace {

long long root_index(const engine::GameObject& root) {
  const auto& roots = root.world().roots();
  return std::find(roots.begin(), roots.end(), &root) - roots.begin();
}

// A canvas inside another canvas draws in place, as part of the outer one.
long long outermost_canvas_order(const engine::GameObject& object) {
  const ui::Canvas* outer = nullptr;
  for (const engine::GameObject* at = &object; at; at = at->parent())
    if (const ui::Canvas* canvas = at->get<ui::Canvas>()) outer = canvas;
  return outer ? outer->sort_order : 0;
}

// The outermost canvas's sort order followed by the sibling indices from the root down; an
// ancestor's key is a prefix of its descendants', so it sorts (and draws) first.
std::vector<long long> draw_key(const engine::GameObject& object) {
  std::vector<long long> key;
  for (const engine::GameObject* at = &object; at; at = at->parent())
    key.push_back(at->parent() ? static_cast<long long>(at->sibling_index()) : root_index(*at));
  key.push_back(outermost_canvas_order(object));
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

bool draws_above(const engine::GameObject& a, const engine::GameObject& b) {
  const std::vector<long long> ka = draw_key(a);
  const std::vector<long long> kb = draw_key(b);
  return std::lexicographical_compare(kb.begin(), kb.end(), ka.begin(), ka.end());
}

}  // namespace surfaces
