#include "game/GameManager.h"

#include "platform/engine/world.h"

GameManager::~GameManager() {
  // Compared by id: while the world is torn down the handle cannot be resolved.
  if (Instance.world() == &world() && Instance.id() == id()) Instance = {};
}

void GameManager::on_created() {
  if (Instance) {
    world().destroy(object());
  } else {
    Instance = self<GameManager>();
  }
  world().keep_across_scenes(object());
}
