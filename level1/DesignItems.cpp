/*
 * Switches on the child whose index equals the chosen design's number.
 */
#include "level1/DesignItems.h"

#include "game/LevelKit.h"
#include "platform/engine/object.h"

void DesignItems::show_design_item() {
  object().child(static_cast<std::size_t>(level_kit::level_number(world()))).set_active(true);
}
