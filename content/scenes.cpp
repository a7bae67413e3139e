#include "content/scenes.h"

#include <span>

#include "content/config.h"
#include "content/scene_builders.h"
#include "game/AppIdentity.h"
#include "platform/net/http.h"

namespace content {

namespace {

struct GameScene {
  const char* name;
  void (*build)(engine::World&);
};

// The game's scenes in build order; the first is the splash, which makes the
// records that live for the whole run.
constexpr GameScene kGameScenes[] = {
    {scene_names::kSplash, build_splash},        {scene_names::kSplashBar, build_splash_bar},
    {scene_names::kMainMenu, build_main_menu},   {scene_names::kLoadingScene, build_loading_scene},
    {scene_names::kLevel1, build_level1},        {scene_names::kLevel2, build_level2},
};

bool comes_after_the_splash(const engine::SceneEntry* entry) {
  if (!entry) return false;
  for (const GameScene& scene : std::span(kGameScenes).subspan(1))
    if (entry->name == scene.name) return true;
  return false;
}

}  // namespace

void register_scenes(engine::World& world) {
  auto& identity = world.service<AppIdentity>();
  identity.package_identifier = config::kPackageIdentifier;
  identity.version = config::kVersion;
  identity.store_address = config::kStoreAddress;
  world.service<net::Http>().set_user_agent(std::string("PouchAtelier/") + config::kVersion);

  for (const GameScene& scene : kGameScenes) world.scenes().add(scene.name, scene.build);
}

void open_first_scene(engine::World& world, int index) {
  // Built as a scene is, so every record is wired before it is created.
  if (comes_after_the_splash(world.scenes().at(index))) world.build([&world] { build_persistent_records(world); });
  world.load_scene_now(index);
}

}  // namespace content
