// The main menu's album of finished pouches ("My pouches"): its button with a
// count badge on the start panel, the panel with the scrolling grid of photos
// (or a friendly line and a way to start a pouch while it is empty), and the
// card that shows one pouch large with "Save picture" and "Remove".
#pragma once

#include "platform/engine/object.h"
#include "platform/engine/world.h"

class LevelManager;

namespace content::album_panel {

struct Places {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* start = nullptr;    // the panel with the button, and where Back leads
  engine::GameObject* pouches = nullptr;  // where a new pouch starts, as Play opens it
  LevelManager* sounds = nullptr;         // the menu's button sound
};

// Builds the panel on the menu's canvas, above the other panels: build it after
// them, and before the cards that go over everything.
engine::GameObject& add(engine::World& world, const Places& places);

}  // namespace content::album_panel
