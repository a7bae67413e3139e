#include "content/back_key.h"

#include <string>

#include "content/gallery.h"
#include "content/scenes.h"
#include "game/GotoScene.h"
#include "platform/engine/world.h"

namespace content {

namespace {
bool is_level(const std::string& scene) { return scene == scene_names::kLevel1 || scene == scene_names::kLevel2; }
}  // namespace

bool go_back(engine::World& world) {
  const std::string& scene = world.scene_name();
  if (scene == scene_names::kMainMenu || scene == kGalleryScene) return false;
  if (is_level(scene) && GotoScene::Instance(world)) GotoScene::Instance(world)->SceneName(scene_names::kMainMenu);
  // Splash and loading scenes move on by themselves; Esc waits for them.
  return true;
}

}  // namespace content
