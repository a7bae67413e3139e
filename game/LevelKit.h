// The level kit: the scene vocabulary both levels' tools share. Playing a tween on
// an object, finding a component the scene must have put there, the white of a
// given alpha that glue, water and dust show their amount with, the pouch and
// design the player chose, the report of a finished step to the level's step
// controller, the interstitial request and the sound setting's hold on a tool's
// audio source.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {
class World;
}

namespace fx {
class Tweens;
}

namespace ui {
class Canvas;
}

namespace level_kit {

// A component the scene must have put on `object`; its absence is a content fault
// and costs the callback.
[[noreturn]] void throw_missing(const engine::GameObject& object, const char* what);

template <class T>
T& component_on(const engine::GameObject& object) {
  if (T* found = object.get<T>()) return *found;
  throw_missing(object, typeid(T).name());
}

// The nearest component of type T on `object` or one of its ancestors.
template <class T>
T& component_at_or_above(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (T* found = o->get<T>()) return *found;
  throw_missing(object, typeid(T).name());
}

engine::GameObject& parent_of(const engine::GameObject& object);

// Restarts every tween with this id on the object's tween component.
void play_tween(engine::GameObject& object, const std::string& id);
fx::Tweens& tweens_on(const engine::GameObject& object);

// Red, green and blue at 255 (full), so white with the given alpha.
constexpr engine::Color white(float alpha) { return {255, 255, 255, alpha}; }

// P and D of the game state record: the pouch shape and the design.
int pouch_number(engine::World& world);
int level_number(engine::World& world);

// A tool reports that its work is done: the level's step controller makes `step`
// the due one.
void report_step(engine::World& world, int step);

// The interstitial behind the overlay, when the overlay exists.
void request_interstitial(engine::World& world);
// A tool's own audio source stays silent while the sound setting is off.
void mute_if_sound_off(engine::Component& tool);

// The world point under the finger on the plane of `canvas`: the finger's screen
// point, taken onto the canvas and from there into the world.
engine::Vec3 finger_on_canvas_plane(const ui::Canvas& canvas);
// Puts `tool` under the finger: the point under it on the plane of `canvas` gives
// the tool its x and y; the tool keeps its own z.
void jump_to_finger(engine::GameObject& tool, const ui::Canvas& canvas);

}  // namespace level_kit
