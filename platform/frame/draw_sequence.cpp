/*
 * Flattens the world's draw order into one list of components, back to front: the backdrop's
 * particle systems, then the layered objects in turn.
 */
#include "platform/frame/draw_sequence.h"

#include "platform/engine/draw_order.h"
#include "platform/engine/object.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/ui/graphic.h"

namespace frame {

namespace {
// Matches T and types derived from it, in the order the object holds them.
template <class T>
void add_live(const engine::GameObject& object, std::vector<engine::Component*>& out) {
  for (engine::Component* c : object.components())
    if (c->is_live() && dynamic_cast<T*>(c) != nullptr) out.push_back(c);
}
}  // namespace

std::vector<engine::Component*> draw_sequence(engine::World& world) {
  engine::DrawOrder& order = world.service<engine::DrawOrder>();
  order.refresh();
  std::vector<engine::Component*> out;
  for (const engine::GameObject* object : order.backdrop()) add_live<fx::ParticleSystem>(*object, out);
  for (const engine::GameObject* object : order.layered()) {
    // One pass per type fixes the order on an object, however its components are mixed.
    add_live<ui::Graphic>(*object, out);
    add_live<surfaces::PaintSurface>(*object, out);
    add_live<fx::ParticleSystem>(*object, out);
  }
  return out;
}

}  // namespace frame
