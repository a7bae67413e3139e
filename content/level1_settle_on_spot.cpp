#include "content/level1_settle_on_spot.h"

#include "level1/SceneVocabulary.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"

namespace content {

void SettleOnSpot::on_frame() {
  if (engine::content_at(Spots, level1::pouch_number(), "Spots")->color.a >= 1) object().set_active(false);
}

}  // namespace content
