/*
 * Registers the first record created in a world and keeps it across scenes; one that finds another
 * registered destroys its own object.
 */
#include "game/GameManager.h"

#include "platform/engine/world.h"

void GameManager::on_created() {
  if (engine::instance_of<GameManager>(world())) {
    world().destroy(object());
  } else {
    engine::instance_of<GameManager>(world()) = self<GameManager>();
  }
  world().keep_across_scenes(object());
}
