// Playing the tweens that content set up on an object ("Open", "Close", ...) by
// their id: the object's tween component is one the scene must have put there,
// so its absence is a content fault that costs the callback.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace fx {

// Restarts every tween with this id on the object's tween component.
void play_tween(engine::GameObject& object, const std::string& id);

}  // namespace fx
