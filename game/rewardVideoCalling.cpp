/*
 * The badge follows the stored lock state, which check() reads afresh and only ever uses to hide
 * it. The sign runs as a named routine, so that celebrate() can replace a showing in progress.
 */
#include "game/rewardVideoCalling.h"

#include "game/LockScheme.h"
#include "game/SoundManager.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
constexpr const char* kSignRoutine = "show_unlocked_sign";
}

void rewardVideoCalling::on_disabled() {
  if (engine::GameObject* sign = unlockedSign.get()) sign->set_active(false);
}

void rewardVideoCalling::check() {
  if (lock_scheme::is_unlocked(world(), ID)) rewardIcon->set_active(false);
}

void rewardVideoCalling::celebrate() {
  if (SoundManager* sounds = engine::instance_of<SoundManager>(world()).get()) sounds->PlaySound(kUnlockedCue);
  if (!unlockedSign || !is_live()) return;
  // Without this, the earlier run's hide would cut the new sign short: with unlocks at 0 s and 0.6
  // s it would vanish at 1.0 s instead of 1.6 s.
  stop_routine(kSignRoutine);
  start_routine(show_unlocked_sign(), kSignRoutine);
}

engine::Routine rewardVideoCalling::show_unlocked_sign() {
  // Shown afresh, so that its pop plays again on a second unlock.
  unlockedSign->set_active(false);
  unlockedSign->set_active(true);
  co_await engine::wait_seconds(kUnlockedSeconds);
  // The sign may have gone during the wait, so the handle is asked again.
  if (engine::GameObject* still = unlockedSign.get()) still->set_active(false);
}
