#include "platform/physics/sweep_and_prune.h"

#include <algorithm>
#include <limits>

namespace physics {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

SweepAndPrune::Key SweepAndPrune::key_of(std::uint32_t box) const {
  const Aabb& b = boxes_[box];
  return axis_ == 0 ? Key{b.min.x, b.max.x, b.min.y, b.max.y, box} : Key{b.min.y, b.max.y, b.min.x, b.max.x, box};
}

void SweepAndPrune::renumber(std::span<const std::uint32_t> renumbered, std::size_t count) {
  std::erase_if(keys_, [&](Key& key) {
    key.box = key.box < renumbered.size() ? renumbered[key.box] : kGone;
    return key.box == kGone;
  });
  std::vector<Aabb> kept(count, Aabb::nowhere());
  for (std::size_t old = 0; old < renumbered.size() && old < boxes_.size(); ++old)
    if (renumbered[old] != kGone) kept[renumbered[old]] = boxes_[old];
  boxes_.swap(kept);
  // New boxes hold nothing yet, which sorts after every real box.
  for (std::size_t box = keys_.size(); box < count; ++box) keys_.push_back(key_of(static_cast<std::uint32_t>(box)));
  position_.resize(count);
  for (std::size_t at = 0; at < keys_.size(); ++at) position_[keys_[at].box] = static_cast<std::uint32_t>(at);
  slide_budget_ = 4 * count + 16;
}

void SweepAndPrune::place(std::uint32_t box, const Aabb& bounds) {
  boxes_[box] = bounds;
  const std::size_t at = position_[box];
  keys_[at] = key_of(box);
  if (!full_sort_due_) slide_into_place(at);
}

// Moves one key left or right until the order holds again. Past the frame's
// budget of steps a full sort is cheaper, and the sliding stops.
void SweepAndPrune::slide_into_place(std::size_t at) {
  const Key moving = keys_[at];
  const auto step = [&](std::size_t from, std::size_t to) {
    keys_[to] = keys_[from];
    position_[keys_[to].box] = static_cast<std::uint32_t>(to);
  };
  std::size_t to = at;
  while (to > 0 && moving.low < keys_[to - 1].low && slide_budget_ > 0) {
    step(to - 1, to);
    --to;
    --slide_budget_;
  }
  while (to + 1 < keys_.size() && keys_[to + 1].low < moving.low && slide_budget_ > 0) {
    step(to + 1, to);
    ++to;
    --slide_budget_;
  }
  keys_[to] = moving;
  position_[moving.box] = static_cast<std::uint32_t>(to);
  if (slide_budget_ == 0) full_sort_due_ = true;
}

void SweepAndPrune::sort_all() {
  std::sort(keys_.begin(), keys_.end(), [](const Key& l, const Key& r) { return l.low < r.low; });
  for (std::size_t at = 0; at < keys_.size(); ++at) position_[keys_[at].box] = static_cast<std::uint32_t>(at);
  full_sort_due_ = false;
}

// Sweeps along the axis on which the boxes spread further: fewer of them then
// share a stretch of the sweep. A margin keeps the axis from flipping back and
// forth; the turn takes effect from the next sweep.
void SweepAndPrune::consider_turning(float spread_along, float spread_across) {
  if (!(spread_across > 2 * spread_along)) return;
  axis_ = 1 - axis_;
  for (Key& key : keys_) key = key_of(key.box);
  full_sort_due_ = true;
}

void SweepAndPrune::find_pairs(std::vector<IndexPair>& out) {
  out.clear();
  if (full_sort_due_) sort_all();
  float along_high = -kInfinity, across_low = kInfinity, across_high = -kInfinity;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const Key& a = keys_[i];
    if (a.low == kInfinity) break;  // boxes that hold nothing sort last
    along_high = std::max(along_high, a.high);
    across_low = std::min(across_low, a.across_low);
    across_high = std::max(across_high, a.across_high);
    for (std::size_t j = i + 1; j < keys_.size() && keys_[j].low < a.high; ++j) {
      const Key& b = keys_[j];
      if (a.across_low < b.across_high && b.across_low < a.across_high) out.push_back({a.box, b.box});
    }
  }
  if (!keys_.empty() && keys_.front().low != kInfinity)
    consider_turning(along_high - keys_.front().low, across_high - across_low);
  slide_budget_ = 4 * keys_.size() + 16;
}

}  // namespace physics
