#include <string>

#include "content/cards.h"
#include "content/level1_parts.h"
#include "content/menu_kit.h"
#include "game/GotoScene.h"
#include "game/LockedItemCard.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kBackAt{880, 470};
constexpr engine::Vec2 kTitleAt{0, 468};
constexpr float kTitlePlateScale = 0.78f;
constexpr engine::Vec2 kCardAt{700, 455};
constexpr float kCardSwatch = 0.15f;  // the design's fabric on the card, of its 600 units

GameObject& layer(Scene& s, const std::string& name) {
  return element(s, name, *s.canvas, {0, 0}, ui::Canvas::kReference);
}

// Back to the menu, once the player has said so (see build_leave_question).
void add_back(Scene& s) {
  ui::Button& back = kit::button(s.world, "Back", *s.canvas, kBackAt, {110, 110}, "level1/button_back.svg", "");
  back.object().add<GotoScene>();
  shrink_away(back.object(), "Back");
  s.back = &back.object();
}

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
  s.canvas = &kit::canvas(s.world, "Canvas");
  decor(s, "Background", *s.canvas, {0, 0}, "background.svg");
  // The title hangs on its own ribbon, in front of the bunting rather than among its flags.
  decor(s, "TitlePlate", *s.canvas, kTitleAt + engine::Vec2{0, -14}, "win_banner.svg", kTitlePlateScale);
  words(s.world, "Level1Title", *s.canvas, kTitleAt, {1000, 90}, "Make your pouch", 56);
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  s.tools_layer = &layer(s, "Tools");
  s.displays = &layer(s, "Displays");
  s.hints = &layer(s, "Hints");
  s.menu_layer = &layer(s, "Menu");
  add_design_card(s);
  add_back(s);
  s.show_layer = &layer(s, "Show");
}

// Back and Esc ask before the pouch is thrown away. A tap on a locked towel answers at once.
void build_cards(Scene& s) {
  cards::ask_before_leaving(s.world, *s.canvas, *s.back);
  // Above the towel bar, whose locked towels it answers for.
  LockedItemCard& locked = cards::locked_item_card(s.world, *s.canvas, kPouchAt + engine::Vec2{0, -200});
  for (GameObject* button : s.lockable) cards::answer_when_locked(*button, locked);
}

}  // namespace content::level1_parts
