/*
 * Looks up the world's GameManager and SoundManager on each call, so both must be registered
 * before these functions run; the first-use flag stays with the calling tool.
 */
#include "level2/Level2Records.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "platform/engine/world.h"

namespace level2_records {

GameManager& game_state(engine::World& world) { return *engine::instance_of<GameManager>(world); }

void play_cue(engine::World& world, int cue) { engine::instance_of<SoundManager>(world)->PlaySound(cue); }

void count_first_use(engine::World& world, bool& not_counted) {
  if (!not_counted) return;
  not_counted = false;
  ++game_state(world).Count;
}

}  // namespace level2_records
