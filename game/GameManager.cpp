#include "game/GameManager.h"

#include "platform/engine/world.h"

void GameManager::on_created() {
  if (Instance(world())) {
    world().destroy(object());
  } else {
    Instance(world()) = self<GameManager>();
  }
  world().keep_across_scenes(object());
}
