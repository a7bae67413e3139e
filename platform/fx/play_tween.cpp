/*
 * Finds the object's required tween component and restarts tweens by id.
 */
#include "platform/fx/play_tween.h"

#include "platform/engine/object.h"
#include "platform/fx/tweens.h"

namespace fx {

void play_tween(engine::GameObject& object, const std::string& id) { object.require<Tweens>().restart(id); }

}  // namespace fx
