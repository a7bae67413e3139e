// What a built-in player reads of the game, the way a person reads the screen:
// objects found by their path or name in the scene, whether they are shown, where
// they lie on the screen, and what the platform's parts on them show (a button
// that takes a click, how full a bar is, whether a target still has its collider,
// whether an element is still sliding in). Never the game's own classes.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace players {

// The object at `path` when it is there and active in the hierarchy; else null.
engine::GameObject* shown(const engine::World& world, const std::string& path);
bool is_shown(const engine::ObjectRef& object);
// The object at `path`, shown or not; a missing one is a fault of the player's map of the scene.
engine::GameObject& found(const engine::World& world, const std::string& path);
// The children called `name`, in hierarchy order.
std::vector<engine::ObjectRef> children_named(const engine::GameObject& parent, const std::string& name);

// Shown, with a button that is switched on.
bool clickable(const engine::GameObject& object);
// The one child of `parent` that is clickable; null while none or several are.
const engine::GameObject* only_clickable_child(const engine::GameObject& parent);
// The bar on the object stands at its end (no bar: false).
bool bar_full(const engine::GameObject& object);
// The object is gone, or its trigger collider is (removed or switched off).
bool collider_gone(const engine::ObjectRef& object);
// A tween of this id on the object is still running.
bool tween_playing(const engine::GameObject& object, const std::string& id);

// Screen pixels for a length in canvas units.
float canvas_to_pixels(const engine::World& world, float units);
// The screen pixel at the centre of the object.
engine::Vec2 centre(const engine::GameObject& object);
// The screen pixel of a point given in the object's own units.
engine::Vec2 screen_point(const engine::GameObject& object, engine::Vec2 local);
// Where a tool touches things: the middle of its box collider, on screen.
engine::Vec2 hotspot(const engine::GameObject& object);
// The object's rectangle on screen (a UI element; else a point at its centre).
ui::Rect screen_rect(const engine::GameObject& object);

}  // namespace players
