/*
 * Switches exactly one of two panels on at creation, so the GameManager instance must be
 * registered before this runs.
 */
#include "game/MenuOpening.h"

#include "game/GameManager.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void MenuOpening::on_created() {
  const bool after_level1 = engine::instance_of<GameManager>(world())->SceneSelection == 1;
  StartPanel->set_active(!after_level1);
  AfterLevel1Panel->set_active(after_level1);
}
