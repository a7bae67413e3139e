/*
 * Switches the screen-hit painter on the tool's own object, which must carry one.
 */
#include "level2/HeldPainter.h"

#include "platform/engine/object.h"
#include "platform/surfaces/screen_hit_painter.h"

namespace held_painter {
void set_painting(engine::Component& tool, bool painting) {
  tool.object().require<surfaces::ScreenHitPainter>().set_enabled(painting);
}
}  // namespace held_painter
