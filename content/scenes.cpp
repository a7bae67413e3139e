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

  engine::SceneList& scenes = world.scenes();
  scenes.add(kSplashScene, build_splash);
  scenes.add(kSplashBarScene, build_splash_bar);
  scenes.add(kMainMenuScene, build_main_menu);
  scenes.add(kLoadingScene, build_loading_scene);
  scenes.add(kLevel1Scene, build_level1);
  scenes.add(kLevel2Scene, build_level2);
}

}  // namespace content
