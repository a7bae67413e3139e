#include "platform/ui/graphic.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/rect_transform.h"

namespace ui {

namespace {
// Before anything has asked for the order there is no list to correct.
void tell_the_order(engine::World& world) {
  if (GraphicOrder* order = world.find_service<GraphicOrder>()) order->note_graphic_changed();
}
}  // namespace

bool Graphic::hit_test(engine::Vec2 screen) const {
  const RectTransform* rect = object().get<RectTransform>();
  return rect && rect->contains_screen_point(screen);
}

void Graphic::on_enabled() { tell_the_order(world()); }

void Graphic::on_disabled() { tell_the_order(world()); }

}  // namespace ui
