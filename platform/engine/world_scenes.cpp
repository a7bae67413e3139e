// Scene loads: by name or build position at the end of the frame, or at once.
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

void World::load_scene(const std::string& name) {
  const int index = scenes_.index_of(name);
  if (index < 0) {
    log_.error("Scene '" + name + "' is not in the build list");
    return;
  }
  // Only noted here; a later request replaces it.
  requested_scene_ = index;
}

void World::load_scene(int build_index) {
  if (!scenes_.at(build_index)) {
    log_.error("No scene at build position " + std::to_string(build_index));
    return;
  }
  requested_scene_ = build_index;
}

void World::load_scene_now(int build_index) {
  // The old scene goes first, so its objects are not among the roots while the new one is built.
  unload_scene();
  build_scene(build_index);
}

void World::unload_scene() {
  // Walks a copy, and refs after that, because destroying a root can change roots_ or take another
  // root with it.
  const std::vector<GameObject*> roots = roots_;
  std::vector<ObjectRef> doomed;
  for (GameObject* r : roots)
    if (!r->persistent_) doomed.push_back(r->ref());
  for (const ObjectRef& ref : doomed)
    if (GameObject* o = ref.get()) finish_destruction(*o);
  // Cleared before end_of_frame(), so a request made while the roots were being destroyed is
  // dropped too.
  requested_scene_ = -1;
  end_of_frame();
}

void World::build_scene(int build_index) {
  const SceneEntry* entry = scenes_.at(build_index);
  if (!entry) {
    log_.error("No scene at build position " + std::to_string(build_index));
    return;
  }
  // Set before the build, so code run by it already sees the new scene's name and index.
  scene_name_ = entry->name;
  scene_index_ = build_index;
  build([&] { entry->build(*this); });
  trace_.publish("scene", {{"name", scene_name_}, {"index", std::int64_t{build_index}}});
}

}  // namespace engine
