/*
 * Gathers the live graphics by refreshing engine::DrawOrder and picking the graphic components off
 * its objects in turn.
 */
#include "platform/ui/draw_order.h"

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/graphic.h"

namespace ui {

const std::vector<Graphic*>& DrawList::collect(engine::World& world) {
  graphics_.clear();
  engine::DrawOrder& order = world.service<engine::DrawOrder>();
  order.refresh();
  for (const engine::GameObject* object : order.layered())
    for (engine::Component* c : object->components())
      if (auto* graphic = engine::component_cast<Graphic>(c); graphic && graphic->is_live()) graphics_.push_back(graphic);
  // The reference is to this list's own buffer, which the next collect refills.
  return graphics_;
}

std::vector<Graphic*> draw_order(engine::World& world) {
  DrawList list;
  return list.collect(world);
}

}  // namespace ui
