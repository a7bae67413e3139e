#include "game/GotoScene.h"

#include "game/GameManager.h"
#include "game/InterstitialRequests.h"
#include "game/SoundManager.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void GotoScene::on_created() { Instance(world()) = self<GotoScene>(); }

void GotoScene::SceneName(const std::string& Name) {
  SoundManager::Instance(world())->PlaySound(0);
  const std::string& asker = object().name();
  if (asker == "Level2") {
    GameManager::Instance(world())->SceneSelection = 0;
  } else if (asker == "Level1") {
    GameManager::Instance(world())->SceneSelection = 1;
  }
  world().load_scene("LoadingScene");
  GameManager::Instance(world())->SceneName = Name;
}

void GotoScene::SceneNameCustomized(const std::string& Name) { SceneName(Name); }

void GotoScene::showAds() {
  world().preferences().set_int(interstitial_requests::kMenuKey, interstitial_requests::kAsk);
}

void GotoScene::showAds2() {
  world().preferences().set_int(interstitial_requests::kLevelSelectionKey, interstitial_requests::kAsk);
}
