#include "content/back_key.h"

#include <string>

#include "content/gallery.h"
#include "content/scenes.h"
#include "game/BackStep.h"
#include "game/GotoScene.h"
#include "game/QuestionCard.h"
#include "platform/engine/world.h"

namespace content {

namespace {
bool is_level(const std::string& scene) { return scene == scene_names::kLevel1 || scene == scene_names::kLevel2; }

struct QuitRequest {
  bool asked = false;
};

// The one shown last: a panel opened over another (the promotion panel over the
// designs) was built after it.
template <class T>
T* last_live(engine::World& world) {
  const std::vector<T*> live = world.find_all_live<T>();
  return live.empty() ? nullptr : live.back();
}
}  // namespace

bool go_back(engine::World& world) {
  if (QuestionCard* open = last_live<QuestionCard>(world)) {
    open->No();
    return true;
  }
  if (BackStep* step = last_live<BackStep>(world)) {
    step->Back();
    return true;
  }
  const std::string& scene = world.scene_name();
  if (scene == scene_names::kMainMenu || scene == kGalleryScene) return false;
  if (is_level(scene) && engine::instance_of<GotoScene>(world)) engine::instance_of<GotoScene>(world)->SceneName(scene_names::kMainMenu);
  // Splash and loading scenes move on by themselves; Esc waits for them.
  return true;
}

void ask_to_quit(engine::World& world) { world.registry().get<QuitRequest>().asked = true; }

bool quit_asked(engine::World& world) { return world.registry().get<QuitRequest>().asked; }

}  // namespace content
