#include "platform/ui/draw_order.h"

#include <utility>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace ui {

namespace {
// The outermost canvases, in hierarchy order; a disabled canvas hides its tree.
void find_canvases(const engine::GameObject& object, std::vector<Canvas*>& out) {
  if (!object.active_in_hierarchy()) return;
  if (Canvas* canvas = object.get<Canvas>()) {
    if (canvas->is_live()) out.push_back(canvas);
    return;
  }
  for (const engine::GameObject* child : object.children()) find_canvases(*child, out);
}

// Insertion keeps hierarchy order among equal sort orders, without the buffer
// that a stable sort may allocate; there are only a few canvases.
void sort_by_sort_order(std::vector<Canvas*>& canvases) {
  for (std::size_t i = 1; i < canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && canvases[j - 1]->sort_order > canvases[j]->sort_order; --j)
      std::swap(canvases[j - 1], canvases[j]);
}

void collect_graphics(const engine::GameObject& object, std::vector<Graphic*>& out) {
  if (!object.active_in_hierarchy()) return;
  for (engine::Component* c : object.components())
    if (auto* graphic = dynamic_cast<Graphic*>(c); graphic && graphic->is_live()) out.push_back(graphic);
  for (const engine::GameObject* child : object.children()) collect_graphics(*child, out);
}
}  // namespace

const std::vector<Graphic*>& DrawList::collect(engine::World& world) {
  canvases_.clear();
  graphics_.clear();
  for (const engine::GameObject* root : world.roots()) find_canvases(*root, canvases_);
  sort_by_sort_order(canvases_);
  for (const Canvas* canvas : canvases_) collect_graphics(canvas->object(), graphics_);
  return graphics_;
}

std::vector<Graphic*> draw_order(engine::World& world) {
  DrawList list;
  return list.collect(world);
}

}  // namespace ui
