// Alpha and ray blocking for a whole subtree of UI.
#pragma once

#include "platform/engine/component.h"

namespace ui {

class CanvasGroup : public engine::Component {
 public:
  float alpha = 1;
  bool blocks_raycasts = true;
  bool interactable = true;
};

// Product of the alphas of the enabled groups at and above `object`.
float group_alpha(const engine::GameObject& object);
// False when an enabled group at or above `object` does not block rays.
bool group_blocks_raycasts(const engine::GameObject& object);
bool group_interactable(const engine::GameObject& object);

}  // namespace ui
