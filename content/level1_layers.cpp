#include <string>

#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/level_scene.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kCardAt{700, 455};
constexpr float kCardSwatch = 0.15f;  // the design's fabric on the card, of its 600 units

// The player's choice in the corner: the design's fabric, framed like a swatch
// hanging above the shelf.
void add_design_card(Scene& s) {
  GameObject& choice = element(s, "Choice", *s.canvas, kCardAt, {140, 140});
  decor(s, "CardFrame", choice, {0, 0}, "step_button.svg", 0.82f);
  // The loader gives the swatch its design at native size, so the card scales it.
  s.design_card = &decor(s, "Design", choice, {0, 0}, "fabric0.svg");
  s.design_card->object().set_local_scale({kCardSwatch, kCardSwatch, 1});
}
}  // namespace

void build_layers(Scene& s) {
  level_scene::add_canvas(s, level1_sprite("background.svg"), "Level1Title", "Make your pouch");
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  level_scene::add_tool_and_menu_layers(s);
  add_design_card(s);
  level_scene::add_back_and_show(s);
}

// The locked-item card answers for the locked towels, above the towel bar.
void build_cards(Scene& s) {
  level_scene::add_cards(s, kPouchAt + engine::Vec2{0, -200}, "The work on it will be lost; your unlocks stay.");
}

}  // namespace content::level1_parts
