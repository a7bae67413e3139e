#include <string>

#include "content/menu_kit.h"
#include "content/scene_builders.h"
#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"

namespace content {

// Level 1's stand-in until the workbench is built: it shows the player's choice
// and leads back to the menu. "Next" sits on an object named "Level1", so the
// menu then opens on the pouch choice for Level 2.
void build_level1(engine::World& world) {
  engine::GameObject& screen = kit::canvas(world, "Canvas");
  kit::picture(world, "Background", screen, {0, 0}, ui::Canvas::kReference, "levels/workbench.svg");
  kit::caption(world, "Level1Title", screen, {0, 455}, {1600, 130}, "Level 1: make your pouch", 84, kit::kWhite).bold =
      true;
  const GameManager& record = *GameManager::Instance;
  kit::caption(world, "Choice", screen, {0, 160}, {1200, 80},
               "Pouch " + std::to_string(record.PouchNumber + 1) + ", design " + std::to_string(record.LevelNumber + 1),
               52, kit::kWhite);
  ui::Button& back = kit::button(world, "Back", screen, {-300, -300}, {420, 150}, "menu/button_blue.svg", "Menu");
  auto& back_switch = back.object().add<GotoScene>();
  back.add_action("GotoScene.showAds2", [s = back_switch.self<GotoScene>()] { s->showAds2(); });
  back.add_action("GotoScene.SceneName", [s = back_switch.self<GotoScene>()] { s->SceneName(kMainMenuScene); });
  ui::Button& next = kit::button(world, "Level1", screen, {300, -300}, {420, 150}, "menu/button_green.svg", "Next");
  auto& next_switch = next.object().add<GotoScene>();
  next.add_action("GotoScene.SceneName", [s = next_switch.self<GotoScene>()] { s->SceneName(kMainMenuScene); });
}

}  // namespace content
