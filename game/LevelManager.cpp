/*
 * Turns menu presses into fields of GameManager and scene requests to GotoScene. A free level
 * opens at once; a locked one leaves its index in BtnID, and the reward callback resumes the
 * choice from there. getReward2 finishes as a level choice and getReward as a pouch choice, both
 * after the same unlock.
 */
#include "game/LevelManager.h"

#include "ads/adsManager.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "game/LockScheme.h"
#include "game/SceneNames.h"
#include "game/SoundManager.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void LevelManager::on_started() {
  if (!showAd) return;
  request_interstitial(world());
}

void LevelManager::Level(int Number) {
  engine::GameObject& button = *engine::content_at(Buttons, Number, "Buttons");
  if (lock_scheme::is_free(button)) {
    open_level(Number);
    return;
  }
  world().log().info(" Tavi *** Show Reward # 7");
  // The callback carries no number, so BtnID alone links it to the button: Level(3) on a locked
  // button stores 3, and getReward2 then unlocks Buttons[3] and opens level 3.
  lock_scheme::ask_for_reward(world(), Number, BtnID,
                              RewardUserDelegate::bind(*this, &LevelManager::getReward2, "getReward2"));
}

// A pouch with a lock badge is still selected at once: pouches are free to choose.
void LevelManager::PouchNumber(int Number) { Pouch(Number); }

void LevelManager::Pouch(int Number) {
  engine::instance_of<SoundManager>(world())->PlaySound(0);
  engine::instance_of<GameManager>(world())->PouchNumber = Number;
  // With SceneSelection at any other value the pouch is only stored and no scene is requested.
  if (engine::instance_of<GameManager>(world())->SceneSelection == 1) engine::instance_of<GotoScene>(world())->SceneName(scene_names::kLevel2);
}

void LevelManager::Sound() { engine::instance_of<SoundManager>(world())->PlaySound(0); }

void LevelManager::getReward2() {
  // The unlock comes first: if it throws, no level is opened.
  unlock_awaited();
  open_level(BtnID);
}

void LevelManager::getReward() {
  unlock_awaited();
  Pouch(BtnID);
}

void LevelManager::activeCp(engine::ObjectRef cp) { cp->set_active(true); }

void LevelManager::open_level(int Number) {
  engine::instance_of<GameManager>(world())->LevelNumber = Number;
  engine::instance_of<GotoScene>(world())->SceneName(scene_names::kLevel1);
}

void LevelManager::unlock_awaited() {
  lock_scheme::grant(*engine::content_at(Buttons, BtnID, "Buttons"));
  // Loading::on_started puts this flag back to 0.
  engine::instance_of<GameManager>(world())->val = 1;
}
