#include "content/level1_parts.h"
#include "content/level2_art.h"
#include "content/level2_parts.h"
#include "content/menu_kit.h"
#include "content/scenes.h"
#include "game/GotoScene.h"
#include "level2/Level2Working.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::GameObject;

namespace {
constexpr engine::Vec2 kBackAt{880, 470};

GameObject& layer(Scene& s, const std::string& name) {
  return element(s, name, *s.canvas, {0, 0}, ui::Canvas::kReference);
}

// Back to the menu; the design choice then asks for an interstitial. It shrinks
// away when the finishing show begins.
void add_back(Scene& s) {
  ui::Button& back = kit::button(s.world, "Back", *s.canvas, kBackAt, {110, 110}, "level1/button_back.svg", "");
  auto ref = back.object().add<GotoScene>().self<GotoScene>();
  back.add_action("GotoScene.showAds2", [ref] { ref->showAds2(); });
  back.add_action("GotoScene.SceneName", [ref] { ref->SceneName(scene_names::kMainMenu); });
  level1_parts::shrink_away(back.object(), "Back");
  s.back = &back.object();
}
}  // namespace

void build_layers(Scene& s) {
  s.canvas = &kit::canvas(s.world, "Canvas");
  decor(s, "Background", *s.canvas, {0, 0}, level2_sprite("background.svg"));
  words(s, "Level2Title", *s.canvas, {0, 470}, {1000, 90}, "Decorate your pouch", 64);
  s.workbench = &element(s, "Workbench", *s.canvas, kPouchAt, {0, 0});
  s.workbench->add<Level2Working>();
  s.tools_layer = &layer(s, "Tools");
  s.displays = &layer(s, "Displays");
  s.menu_layer = &layer(s, "Menu");
  add_back(s);
  s.show_layer = &layer(s, "Show");
}

}  // namespace content::level2_parts
