#include "game/GameManager.h"

#include "platform/engine/world.h"

GameManager::~GameManager() {
  release_instance(Instance);
}

void GameManager::on_created() {
  if (Instance) {
    world().destroy(object());
  } else {
    Instance = self<GameManager>();
  }
  world().keep_across_scenes(object());
}
