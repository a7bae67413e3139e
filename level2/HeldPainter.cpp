/*
 * Switches the tool's ScreenHitPainter on or off; the tool's object must carry one.
 */
#include "level2/HeldPainter.h"

#include "game/LevelKit.h"
#include "platform/surfaces/screen_hit_painter.h"

namespace held_painter {
void set_painting(engine::Component& tool, bool painting) {
  level_kit::component_on<surfaces::ScreenHitPainter>(tool.object()).set_enabled(painting);
}
}  // namespace held_painter
