// The broad phase of the contact system: finds the pairs of boxes that overlap
// by keeping the boxes sorted along one axis and sweeping, so the work grows
// with the boxes and their near neighbours rather than with every pair. The
// order is kept from frame to frame: a box that moved is slid to its new place,
// which costs a few steps when it moved a little.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/shape.h"

namespace physics {

struct IndexPair {
  std::uint32_t first;
  std::uint32_t second;
};

class SweepAndPrune {
 public:
  static constexpr std::uint32_t kGone = UINT32_MAX;

  // The boxes were renumbered: old box i is now box renumbered[i], or gone when
  // it is kGone; boxes from renumbered.size() up to `count` are new and hold
  // nothing until placed.
  void renumber(std::span<const std::uint32_t> renumbered, std::size_t count);
  // Box `box` now covers `bounds`.
  void place(std::uint32_t box, const Aabb& bounds);
  // Replaces `out` with every pair of overlapping boxes (open boxes: sharing an
  // edge is no overlap).
  void find_pairs(std::vector<IndexPair>& out);

 private:
  // A box as seen along the sweep axis (low, high) and across it.
  struct Key {
    float low, high;
    float across_low, across_high;
    std::uint32_t box;
  };
  Key key_of(std::uint32_t box) const;
  void slide_into_place(std::size_t at);
  void sort_all();
  void consider_turning(float spread_along, float spread_across);

  std::vector<Aabb> boxes_;              // as placed, by box number
  std::vector<Key> keys_;                // sorted by low, unless a full sort is due
  std::vector<std::uint32_t> position_;  // where each box's key is in keys_
  std::size_t slide_budget_ = 0;         // steps left this frame before a full sort is cheaper
  bool full_sort_due_ = false;
  int axis_ = 0;                         // 0 sweeps along x, 1 along y
};

}  // namespace physics
