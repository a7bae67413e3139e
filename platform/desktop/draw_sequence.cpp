/*
 * Flattens the active objects into one list of live components, ordered from back to front. A
 * first walk from the roots puts particle systems outside the canvases straight into the list and
 * gathers the outermost canvases. Those are then sorted by sort_order and expanded one by one,
 * depth first, behind what is already listed.
 */
#include "platform/desktop/draw_sequence.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace desktop {

namespace {
template <class T>
bool is_live_a(engine::Component* c) {
  return c->is_live() && dynamic_cast<T*>(c) != nullptr;
}

void collect_drawables(const engine::GameObject& object, std::vector<engine::Component*>& out) {
  if (!object.active_in_hierarchy()) return;
  // Three passes fix the order within one object, however its components are arranged: graphics,
  // then paint surfaces, then particles. Children follow, so they land on top of their parent.
  for (engine::Component* c : object.components())
    if (is_live_a<ui::Graphic>(c)) out.push_back(c);
  for (engine::Component* c : object.components())
    if (is_live_a<surfaces::PaintSurface>(c)) out.push_back(c);
  for (engine::Component* c : object.components())
    if (is_live_a<fx::ParticleSystem>(c)) out.push_back(c);
  for (const engine::GameObject* child : object.children()) collect_drawables(*child, out);
}

// Walks the world outside the canvases: outermost canvases are listed, particle
// systems on the way are drawn beneath the UI.
void split_world(const engine::GameObject& object, std::vector<ui::Canvas*>& canvases,
                 std::vector<engine::Component*>& beneath) {
  if (!object.active_in_hierarchy()) return;
  if (ui::Canvas* canvas = object.get<ui::Canvas>()) {
    // The walk ends here even when the canvas is not live, so a switched-off canvas hides
    // everything below it, nested canvases included.
    if (canvas->is_live()) canvases.push_back(canvas);
    return;
  }
  for (engine::Component* c : object.components())
    if (is_live_a<fx::ParticleSystem>(c)) beneath.push_back(c);
  for (const engine::GameObject* child : object.children()) split_world(*child, canvases, beneath);
}
}  // namespace

std::vector<engine::Component*> draw_sequence(const engine::World& world) {
  std::vector<ui::Canvas*> canvases;
  std::vector<engine::Component*> out;
  for (const engine::GameObject* root : world.roots()) split_world(*root, canvases, out);
  // The sort is stable, so canvases with equal sort_order keep the order of the walk: A 1, B 0, C
  // 1 becomes B, A, C.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const ui::Canvas* a, const ui::Canvas* b) { return a->sort_order < b->sort_order; });
  for (const ui::Canvas* canvas : canvases) collect_drawables(canvas->object(), out);
  return out;
}

}  // namespace desktop
