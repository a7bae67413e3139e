/*
 * Builds the frame that level scenes share, each step storing objects in one LevelScene for later
 * steps to use. add_canvas has to run first, because everything else hangs on s.canvas, and
 * add_cards comes after add_back_and_show, because it dereferences s.back. Siblings draw in the
 * order they are made, so moving a call also changes what covers what.
 */
#include "content/level_scene.h"

#include "ads/InterstitialPace.h"
#include "content/cards.h"
#include "content/level1_art.h"
#include "content/menu_kit.h"
#include "content/scene_kit.h"
#include "game/GotoScene.h"
#include "game/LockedItemCard.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level_scene {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kBackAt{880, 470};
constexpr engine::Vec2 kTitleAt{0, 468};
constexpr float kTitlePlateScale = 0.78f;

// Centred and of the canvas's reference size, so a position means the same place on screen in
// whichever layer it is used.
GameObject& layer(LevelScene& s, const std::string& name) {
  return menu_kit::element(s.world, name, *s.canvas, {0, 0}, ui::Canvas::kReference);
}
}  // namespace

void add_canvas(LevelScene& s, const ui::Sprite& background, const std::string& name, const std::string& text) {
  // Every level scene starts here, and its quiet start with it.
  interstitial_pace::level_started(s.world);
  s.canvas = &menu_kit::canvas(s.world, "Canvas");
  scene_kit::decor(s.world, "Background", *s.canvas, {0, 0}, background);
  // The title hangs on its own ribbon, in front of the bunting rather than among its flags.
  scene_kit::decor(s.world, "TitlePlate", *s.canvas, kTitleAt + engine::Vec2{0, -14}, level1_sprite("win_banner.svg"),
                   kTitlePlateScale);
  // Made after the plate, or the ribbon would cover the words.
  scene_kit::words(s.world, name, *s.canvas, kTitleAt, {1000, 90}, text, 56);
}

void add_tool_and_menu_layers(LevelScene& s) {
  s.tools_layer = &layer(s, "Tools");
  s.displays = &layer(s, "Displays");
  s.hints = &layer(s, "Hints");
  s.menu_layer = &layer(s, "Menu");
}

void add_back_and_show(LevelScene& s) {
  ui::Button& back = menu_kit::button(s.world, "Back", *s.canvas, kBackAt, {110, 110}, "level1/button_back.svg", "");
  back.object().add<GotoScene>();
  scene_kit::shrink_away(back.object(), "Back");
  s.back = &back.object();
  s.show_layer = &layer(s, "Show");
}

void add_cards(LevelScene& s, engine::Vec2 card_at, const std::string& what_leaving_loses) {
  cards::ask_before_leaving(s.world, *s.canvas, *s.back, what_leaving_loses);
  LockedItemCard& locked = cards::locked_item_card(s.world, *s.canvas, card_at);
  // Reaches only the buttons listed so far: a lockable button built after this call would get no
  // card.
  for (GameObject* button : s.lockable) cards::answer_when_locked(*button, locked);
}

}  // namespace content::level_scene
