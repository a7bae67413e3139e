#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "content/level_scene.h"
#include "level2/Level2Working.h"

namespace content::level2_parts {

namespace {
// Above the bottom bar, whose locked items it answers for.
constexpr engine::Vec2 kLockedCardAt{40, -200};
}  // namespace

void build_layers(Scene& s) {
  level_scene::add_canvas(s, level2_sprite("background.svg"), "Level2Title", "Decorate your pouch");
  // The workbench has no size; it only gives the pouch cases a shared origin at kPouchAt.
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  s.workbench->add<Level2Working>();
  level_scene::add_tool_and_menu_layers(s);
  level_scene::add_back_and_show(s);
}

// The count of decorating tools tried lives in the game state for the whole run,
// so on the next visit those tools still count towards the Done button.
void build_cards(Scene& s) {
  level_scene::add_cards(s, kLockedCardAt, "Its decorations will be lost; the tools you tried still count next time.");
}

}  // namespace content::level2_parts
