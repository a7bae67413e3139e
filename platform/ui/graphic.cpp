/*
 * Supplies the default hit test: without a RectTransform on the object, nothing hits.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ui {

bool Graphic::hit_test(engine::Vec2 screen) const {
  const RectTransform* rect = object().get<RectTransform>();
  return rect && rect->contains_screen_point(screen);
}

}  // namespace ui
