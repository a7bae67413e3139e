#include <string>

#include "content/level1_parts.h"
#include "content/menu_kit.h"
#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/GotoScene.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kBackAt{880, 470};
constexpr engine::Vec2 kCardAt{700, 455};
constexpr float kCardSwatch = 0.15f;  // the design's fabric on the card, of its 600 units

GameObject& layer(Scene& s, const std::string& name) {
  return element(s, name, *s.canvas, {0, 0}, ui::Canvas::kReference);
}

// Back to the menu; the design choice then asks for an interstitial.
void add_back(Scene& s) {
  ui::Button& back = kit::button(s.world, "Back", *s.canvas, kBackAt, {110, 110}, "level1/button_back.svg", "");
  auto ref = back.object().add<GotoScene>().self<GotoScene>();
  back.add_action("GotoScene.showAds2", [ref] { ref->showAds2(); });
  back.add_action("GotoScene.SceneName", [ref] { ref->SceneName(scene_names::kMainMenu); });
  shrink_away(back.object(), "Back");
  s.back = &back.object();
}

// The player's choice in the corner: the design's fabric and what was picked.
void add_design_card(Scene& s) {
  const GameManager& record = *GameManager::Instance(s.world);
  ui::Text& choice = kit::caption(s.world, "Choice", *s.canvas, kCardAt + engine::Vec2{0, -78}, {380, 44},
                                  "Pouch " + std::to_string(record.PouchNumber + 1) + ", design " +
                                      std::to_string(record.LevelNumber + 1),
                                  28, kit::kWhite);
  choice.bold = true;
  choice.outline = {0.33f, 0.2f, 0.45f, 0.85f};
  decor(s, "CardFrame", choice.object(), {0, 78}, "step_button.svg", 0.82f);
  // The loader gives the swatch its design at native size, so the card scales it.
  s.design_card = &decor(s, "Design", choice.object(), {0, 78}, "fabric0.svg");
  s.design_card->object().set_local_scale({kCardSwatch, kCardSwatch, 1});
}
}  // namespace

void build_layers(Scene& s) {
  s.canvas = &kit::canvas(s.world, "Canvas");
  decor(s, "Background", *s.canvas, {0, 0}, "background.svg");
  words(s, "Level1Title", *s.canvas, {0, 470}, {1000, 90}, "Make your pouch", 64);
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  s.tools_layer = &layer(s, "Tools");
  s.displays = &layer(s, "Displays");
  s.menu_layer = &layer(s, "Menu");
  add_design_card(s);
  add_back(s);
  s.show_layer = &layer(s, "Show");
}

}  // namespace content::level1_parts
