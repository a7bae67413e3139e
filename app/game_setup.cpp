/*
 * Configures the ads, registers the scenes and sets any promotion server, then resolves the
 * requested scene name last, so an unknown name throws after the world has been changed.
 */
#include "app/game_setup.h"

#include "app/scenes.h"
#include "content/promotion.h"
#include "platform/desktop/runner.h"
#include "platform/engine/excerpt.h"
#include "platform/sdk/ad_sdks.h"

namespace app {

int first_scene(engine::World& world, const std::string& name) {
  if (name.empty()) return 0;
  const int index = world.scenes().index_of(name);
  if (index >= 0) return index;
  std::string known;
  // The loop ends at the first null entry; scenes A and B are listed as "A, B".
  for (int i = 0; const engine::SceneEntry* e = world.scenes().at(i); ++i)
    known += (known.empty() ? "" : ", ") + e->name;
  throw OptionsError("--scene: no scene named '" + engine::excerpt(name) + "' (scenes: " + known + ")");
}

int set_up_game(engine::World& world, const Options& options, const std::string& data_dir) {
  // A fixed step keeps the ad network's callback thread in step with the frames, so runs repeat exactly.
  world.service<sdk::AdSdks>().configure(options.ads_profile, data_dir,
                                         desktop::effective_fixed_step(options.run) ? sdk::Delivery::lockstep
                                                                                    : sdk::Delivery::free_running);
  // first_scene searches the registered scenes, so a name looked up before this call would be
  // refused as unknown.
  register_scenes(world);
  if (!options.promo_base.empty()) content::set_promotion_base(world, options.promo_base);
  return first_scene(world, options.scene);
}

}  // namespace app
