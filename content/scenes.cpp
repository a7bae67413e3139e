/*
 * Fills in the app's identity and the scene list, then opens the first scene by its place in that
 * list. Registration has to come first, because the opening looks its index up there.
 */
#include "content/scenes.h"

#include "content/config.h"
#include "content/scene_builders.h"
#include "game/AppIdentity.h"
#include "platform/net/http.h"

namespace content {

void register_scenes(engine::World& world) {
  auto& identity = world.service<AppIdentity>();
  identity.package_identifier = config::kPackageIdentifier;
  identity.version = config::kVersion;
  identity.store_address = config::kStoreAddress;
  world.service<net::Http>().set_user_agent(std::string("PouchAtelier/") + config::kVersion);

  // The order of these calls sets the indexes: splash first, Level 2 last.
  engine::SceneList& scenes = world.scenes();
  scenes.add(scene_names::kSplash, build_splash);
  scenes.add(scene_names::kSplashBar, build_splash_bar);
  scenes.add(scene_names::kMainMenu, build_main_menu);
  scenes.add(scene_names::kLoadingScene, build_loading_scene);
  scenes.add(scene_names::kLevel1, build_level1);
  scenes.add(scene_names::kLevel2, build_level2);
}

void open_first_scene(engine::World& world, int index) {
  const engine::SceneEntry* entry = world.scenes().at(index);
  // The splash is left out because build_splash makes the persistent records itself, and making
  // them here too would double them. An index without an entry gives null and makes no records.
  const bool after_the_splash = entry && entry->name != scene_names::kSplash &&
                                (entry->name == scene_names::kSplashBar || entry->name == scene_names::kMainMenu ||
                                 entry->name == scene_names::kLoadingScene || entry->name == scene_names::kLevel1 ||
                                 entry->name == scene_names::kLevel2);
  // Built as a scene is, so every record is wired before it is created.
  if (after_the_splash) world.build([&world] { build_persistent_records(world); });
  world.load_scene_now(index);
}

}  // namespace content
