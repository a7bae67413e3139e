/*
 * Copies the enabled state of the object's animator to Glow each frame; without an animator Glow
 * is hidden.
 */
#include "game/HintGlow.h"

#include "platform/engine/object.h"

void HintGlow::on_frame() {
  engine::GameObject* glow = Glow.get();
  if (!glow) return;
  // The search repeats each frame until an animator is found, so one added later still counts.
  if (!animator_)
    if (auto* found = object().get<fx::Animator>()) animator_ = found->self<fx::Animator>();
  const fx::Animator* animator = animator_.get();
  const bool due = animator && animator->enabled();
  if (glow->active_self() != due) glow->set_active(due);
}
