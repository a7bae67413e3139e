#include "content/level2_parts.h"
#include "content/scene_builders.h"

namespace content {

// Level 2, the decorating studio: the chosen pouch is washed, towelled, brushed
// and dried, then decorated with paint, glitter, patterns, stickers, diamonds and
// spray, and a photo ends the level. Each part of the scene is built in its own
// file (see level2_parts.h).
void build_level2(engine::World& world) {
  level2_parts::Scene scene(world);
  level2_parts::build_layers(scene);
  level2_parts::build_cases(scene);
  level2_parts::build_left_menu(scene);
  level2_parts::build_bottom_bar(scene);
  level2_parts::build_cleaning_tools(scene);
  level2_parts::build_painting_tools(scene);
  level2_parts::build_pattern_and_placement_tools(scene);
  level2_parts::build_instructions(scene);
  level2_parts::build_done_show(scene);
  level2_parts::build_cards(scene);
}

}  // namespace content
