#include "platform/engine/draw_order.h"

#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

void DrawOrder::refresh() {
  if (walks_ > 0 && walked_hierarchy_ == world_.hierarchy_revision() && layers_sorted_as_walked()) return;
  walk();
}

void DrawOrder::walk() {
  ++walks_;
  walked_hierarchy_ = world_.hierarchy_revision();
  const std::size_t layered_before = layered_from_;
  layers_.clear();
  objects_.clear();
  for (GameObject* root : world_.roots()) walk_backdrop(*root);
  layered_from_ = objects_.size();
  sort_layers();
  walked_sort_orders_.resize(layers_.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) walked_sort_orders_[i] = layers_[i]->sort_order;
  for (DrawLayer* layer : layers_) walk_layer(layer->object());
  // Every walk keeps its slots for the next to compare with. The same objects
  // can also move between the backdrop and the layers.
  const bool same_slots = same_slots_as_before();
  if (walk_ == 0 || !same_slots || layered_from_ != layered_before) ++walk_;
}

bool DrawOrder::drawn_above(const GameObject& a, const GameObject& b) {
  number_objects();
  const Place* above = drawn_place(a);
  const Place* below = drawn_place(b);
  // False when neither is drawn, and false for an object compared with itself.
  return above && (!below || above->rank > below->rank);
}

// The world does not hear of a write to a sort order. Only the sorted layers'
// orders count (a nested layer draws in place, one switched off not at all),
// and while the hierarchy revision stands those layers are all still there.
bool DrawOrder::layers_sorted_as_walked() const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i]->sort_order != walked_sort_orders_[i]) return false;
  return true;
}

// Outside the layers; the outermost layers are set aside for later.
void DrawOrder::walk_backdrop(GameObject& object) {
  if (!object.active_in_hierarchy()) return;
  if (DrawLayer* layer = object.get<DrawLayer>()) {
    if (layer->is_live()) layers_.push_back(layer);
    // Returns even for a layer that is not live, which hides everything below it.
    return;
  }
  objects_.push_back(&object);
  for (GameObject* child : object.children()) walk_backdrop(*child);
}

void DrawOrder::walk_layer(GameObject& object) {
  if (!object.active_in_hierarchy()) return;
  objects_.push_back(&object);
  for (GameObject* child : object.children()) walk_layer(*child);
}

// Compared by slot, not by address: a new object may take a destroyed one's memory.
bool DrawOrder::same_slots_as_before() {
  bool same = objects_.size() == slots_.size();
  slots_.resize(objects_.size());
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const SlotId slot = objects_[i]->ref().id();
    if (slots_[i] == slot) continue;
    slots_[i] = slot;
    same = false;
  }
  return same;
}

// Insertion keeps hierarchy order among equal sort orders, without the buffer
// that a stable sort may allocate; there are only a few layers.
void DrawOrder::sort_layers() {
  // The strict comparison never swaps equals: orders 1, 0, 1 become 0, 1, 1 with the two 1s as
  // they were.
  for (std::size_t i = 1; i < layers_.size(); ++i)
    for (std::size_t j = i; j > 0 && layers_[j - 1]->sort_order > layers_[j]->sort_order; --j)
      std::swap(layers_[j - 1], layers_[j]);
}

void DrawOrder::number_objects() {
  if (numbered_walk_ == walk_) return;
  numbered_walk_ = walk_;
  for (std::size_t rank = 0; rank < objects_.size(); ++rank) {
    const SlotId slot = objects_[rank]->ref().id();
    if (slot.index >= places_.size()) places_.resize(slot.index + 1);
    places_[slot.index] = {walk_, slot.revision, static_cast<std::uint32_t>(rank)};
  }
}

const DrawOrder::Place* DrawOrder::drawn_place(const GameObject& object) const {
  const SlotId slot = object.ref().id();
  if (slot.index >= places_.size()) return nullptr;
  const Place& p = places_[slot.index];
  // The revision check keeps a new object in a reused slot from inheriting the old one's rank.
  return p.walk == walk_ && p.revision == slot.revision ? &p : nullptr;
}

}  // namespace engine
