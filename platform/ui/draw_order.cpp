#include "platform/ui/draw_order.h"

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/graphic.h"

namespace ui {

void draw_order(engine::World& world, std::vector<Graphic*>& out) {
  out.clear();
  engine::DrawOrder& order = world.service<engine::DrawOrder>();
  order.refresh();
  for (const engine::GameObject* object : order.layered())
    for (engine::Component* c : object->components())
      if (auto* graphic = engine::component_cast<Graphic>(c); graphic && graphic->is_live()) out.push_back(graphic);
}

std::vector<Graphic*> draw_order(engine::World& world) {
  std::vector<Graphic*> graphics;
  draw_order(world, graphics);
  return graphics;
}

}  // namespace ui
