#include "app/scenes.h"

#include "content/gallery.h"
#include "content/scenes.h"

namespace app {

void register_scenes(engine::World& world) {
  content::register_scenes(world);
  // Last in the build list, so the game's build positions stay as they are.
  world.scenes().add(content::kGalleryScene, content::build_gallery);
}

}  // namespace app
