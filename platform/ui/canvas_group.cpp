/*
 * Works out what the enabled canvas groups at and above an element do to it, walking from the
 * object up to the root. Alphas multiply all the way, while either flag ends the walk at the first
 * group that says no.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/object.h"

namespace ui {

namespace {
// Calls `visit` with each enabled group at and above `object`, nearest first,
// until it returns false.
template <class Visit>
void each_group_above(const engine::GameObject& object, Visit&& visit) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    for (const engine::Component* c : o->components())
      if (const auto* group = engine::component_cast<const CanvasGroup>(c); group && group->enabled())
        if (!visit(*group)) return;
}
}  // namespace

float group_alpha(const engine::GameObject& object) {
  float alpha = 1;
  each_group_above(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool group_blocks_raycasts(const engine::GameObject& object) {
  bool blocks = true;
  each_group_above(object, [&](const CanvasGroup& g) {
    // Returning the flag itself stops at the first false, so a true from a group higher up cannot
    // overwrite it.
    blocks = g.blocks_raycasts;
    return blocks;
  });
  return blocks;
}

bool group_interactable(const engine::GameObject& object) {
  bool interactable = true;
  each_group_above(object, [&](const CanvasGroup& g) {
    interactable = g.interactable;
    return interactable;
  });
  return interactable;
}

}  // namespace ui
