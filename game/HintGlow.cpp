#include "game/HintGlow.h"

#include "platform/engine/object.h"
#include "platform/fx/animator.h"

void HintGlow::on_frame() {
  engine::GameObject* glow = Glow.get();
  if (!glow) return;
  const auto* animator = object().get<fx::Animator>();
  const bool due = animator && animator->enabled();
  if (glow->active_self() != due) glow->set_active(due);
}
