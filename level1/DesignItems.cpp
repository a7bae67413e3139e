/*
 * Switches children on and none off, so the last child stays visible beside the design's item.
 */
#include "level1/DesignItems.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"

void DesignItems::on_started() { object().child(object().child_count() - 1).set_active(true); }

void DesignItems::show_design_item() {
  object().child(static_cast<std::size_t>(level_kit::level_number(world()))).set_active(true);
}
