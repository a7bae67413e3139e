/*
 * Restacks the active items every frame, changing only their y.
 */
#include "platform/ui/column_layout.h"

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ui {

void ColumnLayout::on_frame() {
  float y = top;
  for (const engine::ObjectRef& ref : items) {
    engine::GameObject* item = ref.get();
    if (!item || !item->active_self()) continue;
    if (auto* rect = item->get<RectTransform>()) rect->set_anchored_position({rect->anchored_position().x, y});
    // With top 0 and spacing 100, hiding the second of three items puts the third at -100.
    y -= spacing;
  }
}

}  // namespace ui
