/*
 * Stores who asked and which scene is wanted in the GameManager record, then leaves the change
 * itself to the loading scene. Scene changes need both a SoundManager and a GameManager registered
 * in the world.
 */
#include "game/GotoScene.h"

#include "game/GameManager.h"
#include "game/InterstitialRequests.h"
#include "game/SceneNames.h"
#include "game/SoundManager.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void GotoScene::on_created() { engine::register_instance(*this); }

void GotoScene::SceneName(const std::string& Name) {
  engine::instance_of<SoundManager>(world())->PlaySound(0);
  // A switcher on an object named after a level tells which level asked.
  const std::string& asker = object().name();
  // An object with any other name leaves SceneSelection as it was, so the last level that asked
  // still counts.
  if (asker == scene_names::kLevel2) {
    engine::instance_of<GameManager>(world())->SceneSelection = 0;
  } else if (asker == scene_names::kLevel1) {
    engine::instance_of<GameManager>(world())->SceneSelection = 1;
  }
  world().load_scene(scene_names::kLoadingScene);
  engine::instance_of<GameManager>(world())->SceneName = Name;
}

void GotoScene::SceneNameCustomized(const std::string& Name) { SceneName(Name); }

void GotoScene::showAds() {
  // Only a preference is written, so the request does not depend on this object outliving the
  // scene.
  world().preferences().set_int(interstitial_requests::kMenuKey, interstitial_requests::kAsk);
}

void GotoScene::showAds2() {
  world().preferences().set_int(interstitial_requests::kLevelSelectionKey, interstitial_requests::kAsk);
}
