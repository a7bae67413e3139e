#include <string>

#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace content {

// Level 2's stand-in until the decorating table is built. Its button sits on an
// object named "Level2", so the menu then opens on its start panel again.
void build_level2(engine::World& world) {
  engine::GameObject& screen = kit::canvas(world, "Canvas");
  kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "levels/decorating_table.svg");
  kit::caption(world, "Level2Title", screen, {0, 455}, {1600, 130}, "Level 2: decorate your pouch", 84, kit::kWhite)
      .bold = true;
  kit::caption(world, "Choice", screen, {0, 160}, {1200, 80},
               "Pouch " + std::to_string(GameManager::Instance(world)->PouchNumber + 1), 52, kit::kWhite);
  ui::Button& back = kit::button(world, scene_names::kLevel2, screen, {0, -300}, {420, 150}, "menu/button_blue.svg", "Menu");
  auto& back_switch = back.object().add<GotoScene>();
  back.add_action("GotoScene.SceneName", [s = back_switch.self<GotoScene>()] { s->SceneName(scene_names::kMainMenu); });
}

}  // namespace content
