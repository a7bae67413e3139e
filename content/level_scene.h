// What both level scenes hold and build alike: the layers they are drawn in, in
// drawing order, the canvas with the background and the level's title on its
// ribbon, the Back button, and the buttons with a lock badge, which a tap answers
// with the locked-item card.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace content::level_scene {

struct LevelScene {
  explicit LevelScene(engine::World& w) : world(w) {}
  engine::World& world;

  // Layers, in drawing order.
  engine::GameObject* canvas = nullptr;
  engine::GameObject* workbench = nullptr;  // the pouch and what is worked on it; moves in the finishing show
  engine::GameObject* tools_layer = nullptr;
  engine::GameObject* displays = nullptr;
  engine::GameObject* hints = nullptr;  // gesture hands, over the tools and displays
  engine::GameObject* menu_layer = nullptr;
  engine::GameObject* show_layer = nullptr;
  engine::GameObject* back = nullptr;
  std::vector<engine::GameObject*> lockable;  // buttons with a lock badge
};

// The canvas, its background, and the title `text` (named `name`) on its ribbon.
void add_canvas(LevelScene& s, const ui::Sprite& background, const std::string& name, const std::string& text);
// The Tools, Displays, Hints and Menu layers, each the canvas's size.
void add_tool_and_menu_layers(LevelScene& s);
// Back to the menu, once the player has said so (see add_cards); it shrinks away
// when the finishing show begins. Over it the Show layer, the topmost.
void add_back_and_show(LevelScene& s);
// Back and Esc ask before the pouch is thrown away, saying `what_leaving_loses`;
// a tap on a lockable button answers at once with the locked-item card at `card_at`.
void add_cards(LevelScene& s, engine::Vec2 card_at, const std::string& what_leaving_loses);

}  // namespace content::level_scene
