/*
 * Builds the list of live graphics from the engine's layered objects and keeps it until the
 * order's revision moves or a graphic reports a change. Both draw_order forms hand out copies,
 * which a later rebuild leaves untouched.
 */
#include "platform/ui/draw_order.h"

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/graphic.h"

namespace ui {

const std::vector<Graphic*>& GraphicOrder::graphics() {
  engine::DrawOrder& order = world_.service<engine::DrawOrder>();
  // Must come before the revision is compared, or a change to the tree since the last look could
  // go unnoticed.
  order.refresh();
  if (!graphics_changed_ && listed_revision_ == order.revision()) return graphics_;
  graphics_changed_ = false;
  listed_revision_ = order.revision();
  graphics_.clear();
  for (const engine::GameObject* object : order.layered())
    for (engine::Component* c : object->components())
      if (auto* graphic = engine::component_cast<Graphic>(c); graphic && graphic->is_live()) graphics_.push_back(graphic);
  return graphics_;
}

void draw_order(engine::World& world, std::vector<Graphic*>& out) {
  const std::vector<Graphic*>& graphics = world.service<GraphicOrder>().graphics();
  out.assign(graphics.begin(), graphics.end());
}

std::vector<Graphic*> draw_order(engine::World& world) { return world.service<GraphicOrder>().graphics(); }

}  // namespace ui
