#include "ads/GDPR_Manager.h"
#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "game/SplashPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"

namespace content {

// The studio card shown at start-up; it makes the records that live for the
// whole run, asks for the player's consent where that is needed and moves on to
// the splash bar after 3 s.
void build_splash(engine::World& world) {
  build_persistent_records(world);
  world.create_object("GDPR").add<GDPR_Manager>();
  engine::GameObject& screen = menu_kit::canvas(world, "Canvas");
  menu_kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "splash/background.svg");
  menu_kit::picture(world, "Logo", screen, {0, 60}, {560, 560}, "splash/logo.svg");
  menu_kit::caption(world, "Studio", screen, {0, -330}, {1000, 90}, "Pouch Atelier Studio presents", 52);
  screen.add<SplashPanel>();
}

}  // namespace content
