/*
 * Checks the lock on each enabling; nothing here shows the badge again.
 */
#include "game/rewardVideoCalling.h"

#include "game/LockScheme.h"
#include "platform/engine/object.h"

void rewardVideoCalling::check() {
  if (lock_scheme::is_unlocked(world(), ID)) rewardIcon->set_active(false);
}
