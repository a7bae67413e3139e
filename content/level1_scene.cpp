#include "content/level1_parts.h"
#include "content/scene_builders.h"
#include "game/GameManager.h"
#include "platform/engine/world.h"

namespace content {

// Level 1, the sewing workbench: a pouch of the chosen shape is washed, towelled,
// brushed, dried and glued, the chosen fabric is cut along a dotted line and laid
// on it, a keychain and a sticker are glued and pressed on, and a short show ends
// the level. Each part of the scene is built in its own file (see level1_parts.h).
void build_level1(engine::World& world) {
  level1_parts::Scene scene(world);
  scene.pouch = engine::instance_of<GameManager>(world)->PouchNumber;
  level1_parts::build_layers(scene);
  level1_parts::build_left_menu(scene);
  level1_parts::build_work_areas(scene);
  level1_parts::build_displays(scene);
  level1_parts::build_cutting_area(scene);
  level1_parts::build_wash_tools(scene);
  level1_parts::build_towel(scene);
  level1_parts::build_brush_and_drier(scene);
  level1_parts::build_glue_gun(scene);
  level1_parts::build_cut_tool(scene);
  level1_parts::build_attachments(scene);
  level1_parts::build_done_show(scene);
  level1_parts::build_level_loader(scene);
  level1_parts::build_instructions(scene);
  level1_parts::build_cards(scene);
}

}  // namespace content
