// The broad phase of the contact system: keeps the pairs of boxes that overlap.
// The boxes are kept sorted along one axis, and a frame looks again only at the
// boxes that moved: each is looked up among its neighbours along the axis, so
// a frame costs what moved rather than what exists. When most boxes moved, one
// sweep over all of them is cheaper, and that is what it does then. The order
// is kept from frame to frame: a box that moved is slid to its new place, which
// costs a few steps when it moved a little.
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
  // Every pair of overlapping boxes (open boxes: sharing an edge is no overlap),
  // in no particular order; valid until the next call that changes the boxes.
  const std::vector<IndexPair>& find_pairs();
  // Where, in the last find_pairs answer, the pairs found anew begin: every pair
  // before it is one of two boxes that were not placed since the call before.
  std::size_t first_fresh_pair() const { return first_fresh_; }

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
  void sweep_all();
  bool look_up_moved();
  bool look_up(const Key& moving, std::size_t& budget);
  void note_length(const Key& key);

  std::vector<Aabb> boxes_;              // as placed, by box number
  std::vector<Key> keys_;                // sorted by low, unless a full sort is due
  std::vector<std::uint32_t> position_;  // where each box's key is in keys_
  std::vector<IndexPair> pairs_;         // the overlapping pairs as of the last find_pairs
  std::size_t first_fresh_ = 0;          // see first_fresh_pair
  std::vector<std::uint32_t> moved_;     // boxes placed since the last find_pairs
  std::vector<bool> is_moved_;           // by box number
  float longest_ = 0;                    // no key is longer along the axis
  std::size_t slide_budget_ = 0;         // steps left this frame before a full sort is cheaper
  bool full_sort_due_ = false;
  int axis_ = 0;                         // 0 sweeps along x, 1 along y
};

}  // namespace physics
