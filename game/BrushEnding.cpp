/*
 * Keeps the brush in the engine's instance registry under the base class, so callers need not know
 * a level's own brush type.
 */
#include "game/BrushEnding.h"

#include <stdexcept>

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

namespace level_kit {

void BrushEnding::register_as_level_brush() { engine::register_instance(*this); }

BrushEnding& level_brush(engine::World& world) {
  if (BrushEnding* brush = engine::instance_of<BrushEnding>(world).get()) return *brush;
  throw std::logic_error("no brush has been created in this level");
}

}  // namespace level_kit
