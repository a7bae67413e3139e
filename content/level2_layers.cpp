#include "content/cards.h"
#include "content/level1_art.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "content/menu_kit.h"
#include "game/GotoScene.h"
#include "game/LockedItemCard.h"
#include "level2/Level2Working.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kBackAt{880, 470};
constexpr engine::Vec2 kTitleAt{0, 468};
constexpr float kTitlePlateScale = 0.78f;
// Above the bottom bar, whose locked items it answers for.
constexpr engine::Vec2 kLockedCardAt{40, -200};

GameObject& layer(Scene& s, const std::string& name) {
  return element(s, name, *s.canvas, {0, 0}, ui::Canvas::kReference);
}

// Back to the menu, once the player has said so (see build_cards). It shrinks
// away when the finishing show begins.
void add_back(Scene& s) {
  ui::Button& back = kit::button(s.world, "Back", *s.canvas, kBackAt, {110, 110}, "level1/button_back.svg", "");
  back.object().add<GotoScene>();
  shrink_away(back.object(), "Back");
  s.back = &back.object();
}
}  // namespace

void build_layers(Scene& s) {
  s.canvas = &kit::canvas(s.world, "Canvas");
  decor(s.world, "Background", *s.canvas, {0, 0}, level2_sprite("background.svg"));
  // The title hangs on its own ribbon, in front of the bunting rather than among its flags.
  decor(s.world, "TitlePlate", *s.canvas, kTitleAt + engine::Vec2{0, -14}, level1_sprite("win_banner.svg"), kTitlePlateScale);
  words(s.world, "Level2Title", *s.canvas, kTitleAt, {1000, 90}, "Decorate your pouch", 56);
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  s.workbench->add<Level2Working>();
  s.tools_layer = &layer(s, "Tools");
  s.displays = &layer(s, "Displays");
  s.hints = &layer(s, "Hints");
  s.menu_layer = &layer(s, "Menu");
  add_back(s);
  s.show_layer = &layer(s, "Show");
}

// Back and Esc ask before the pouch is thrown away; a tap on a locked item answers at once.
void build_cards(Scene& s) {
  cards::ask_before_leaving(s.world, *s.canvas, *s.back);
  LockedItemCard& locked = cards::locked_item_card(s.world, *s.canvas, kLockedCardAt);
  for (GameObject* button : s.lockable) cards::answer_when_locked(*button, locked);
}

}  // namespace content::level2_parts
