/*
 * Polls the spot at the current pouch number, so Spots must be filled in pouch order.
 */
#include "content/level1_settle_on_spot.h"

#include "game/LevelKit.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"

namespace content {

void SettleOnSpot::on_frame() {
  if (engine::content_at(Spots, level_kit::pouch_number(world()), "Spots")->color.a >= 1) object().set_active(false);
}

}  // namespace content
