/*
 * Restacks the active items every frame: with Top 0 and Spacing 100, a hidden second item lets the
 * third stand at -100.
 */
#include "game/ColumnLayout.h"

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

void ColumnLayout::on_frame() {
  float y = Top;
  for (const engine::ObjectRef& ref : Items) {
    engine::GameObject* item = ref.get();
    if (!item || !item->active_self()) continue;
    if (auto* rect = item->get<ui::RectTransform>()) rect->set_anchored_position({rect->anchored_position().x, y});
    // An active item without a RectTransform still uses up its place.
    y -= Spacing;
  }
}
