// The order in which the world is drawn, which is also the order in which the
// finger meets it from the top down. Drawing, the UI's raycast, pointer-over on
// colliders and the painter all read it here.
//
// The world outside every draw layer comes first, in hierarchy order: the backdrop
// beneath the UI. Then come the outermost draw layers (the UI's canvases) by their
// sort order, equal sort orders in hierarchy order. Inside a layer parents draw
// before their children and earlier siblings before later ones; a layer inside a
// layer draws in place, as part of the outer one. Inactive objects are not drawn,
// nor is anything under a layer that is switched off.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

class GameObject;

// A component whose object and everything below it draw as one layer.
class DrawLayer : public Component {
 public:
  int sort_order = 0;  // layers draw in this order, then in hierarchy order
};

class DrawOrder {
 public:
  explicit DrawOrder(World& world) : world_(world) {}

  // Makes what follows describe the world as it is now. It walks the world only
  // when the world's hierarchy revision or the sort order of a layer it sorted
  // moved since the last walk: every hit test asks, and between changes the
  // answer is the one it had. The buffers are kept between walks, so a walk
  // allocates nothing once warm.
  void refresh();
  // Grows when a walk finds other objects drawn, or the same ones in another
  // order, than the walk before; a list made from the walk (the UI's graphics)
  // stays right while the revision stays.
  std::uint64_t revision() const { return walk_; }
  // How many times refresh() walked the world: what the benchmarks and tests
  // read to see that looks between changes cost no walk.
  std::uint64_t walks() const { return walks_; }

  // The drawn objects outside every layer, bottom first.
  std::span<GameObject* const> backdrop() const { return {objects_.data(), layered_from_}; }
  // The drawn objects inside the layers, bottom first.
  std::span<GameObject* const> layered() const {
    return {objects_.data() + layered_from_, objects_.size() - layered_from_};
  }
  // True when `a` is drawn after `b`, so it covers it where they overlap. An
  // object that is not drawn is beneath every drawn one. The first question
  // after a walk numbers the walked objects; drawing and the raycast, which
  // only go through the lists, never pay for that.
  bool drawn_above(const GameObject& a, const GameObject& b);

 private:
  // An object's place in the last walk, found by its slot.
  struct Place {
    std::uint64_t walk = 0;  // 0: never drawn
    std::uint32_t revision = 0;
    std::uint32_t rank = 0;
  };

  void walk();
  bool layers_sorted_as_walked() const;
  void walk_backdrop(GameObject& object);
  void walk_layer(GameObject& object);
  bool same_slots_as_before();
  void sort_layers();
  void number_objects();
  const Place* drawn_place(const GameObject& object) const;

  World& world_;
  std::uint64_t walk_ = 0;  // the revision
  std::uint64_t walks_ = 0;
  std::uint64_t walked_hierarchy_ = 0;  // the world's hierarchy revision at the last walk
  std::uint64_t numbered_walk_ = 0;
  std::vector<DrawLayer*> layers_;      // the outermost live layers, sorted
  std::vector<int> walked_sort_orders_;  // theirs at the last walk
  std::vector<GameObject*> objects_;
  std::vector<SlotId> slots_;  // the objects' slots as of the last walk
  std::size_t layered_from_ = 0;
  std::vector<Place> places_;  // by slot index
};

}  // namespace engine
