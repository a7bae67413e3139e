/*
 * Lets the engine's instance registry decide at creation which record stays.
 */
#include "game/GameManager.h"

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

void GameManager::on_created() {
  engine::keep_first_instance(*this);
}
