#include "platform/physics/sweep_and_prune.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace physics {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool across_overlap(const auto& a, const auto& b) {
  return a.across_low < b.across_high && b.across_low < a.across_high;
}

}  // namespace

SweepAndPrune::Key SweepAndPrune::key_of(std::uint32_t box) const {
  const Aabb& b = boxes_[box];
  return axis_ == 0 ? Key{b.min.x, b.max.x, b.min.y, b.max.y, box} : Key{b.min.y, b.max.y, b.min.x, b.max.x, box};
}

void SweepAndPrune::renumber(std::span<const std::uint32_t> renumbered, std::size_t count) {
  const auto now = [&](std::uint32_t box) { return box < renumbered.size() ? renumbered[box] : kGone; };
  std::erase_if(keys_, [&](Key& key) {
    key.box = now(key.box);
    return key.box == kGone;
  });
  std::erase_if(pairs_, [&](IndexPair& pair) {
    pair = {now(pair.first), now(pair.second)};
    return pair.first == kGone || pair.second == kGone;
  });
  std::erase_if(moved_, [&](std::uint32_t& box) {
    box = now(box);
    return box == kGone;
  });
  std::vector<Aabb> kept(count, Aabb::nowhere());
  for (std::size_t old = 0; old < renumbered.size() && old < boxes_.size(); ++old)
    if (renumbered[old] != kGone) kept[renumbered[old]] = boxes_[old];
  boxes_.swap(kept);
  is_moved_.assign(count, false);
  for (std::uint32_t box : moved_) is_moved_[box] = true;
  // New boxes hold nothing yet, which sorts after every real box.
  for (std::size_t box = keys_.size(); box < count; ++box) keys_.push_back(key_of(static_cast<std::uint32_t>(box)));
  position_.resize(count);
  // A long box that has gone no longer widens every look-up.
  longest_ = 0;
  for (std::size_t at = 0; at < keys_.size(); ++at) {
    position_[keys_[at].box] = static_cast<std::uint32_t>(at);
    note_length(keys_[at]);
  }
  slide_budget_ = 4 * count + 16;
}

void SweepAndPrune::place(std::uint32_t box, const Aabb& bounds) {
  boxes_[box] = bounds;
  const std::size_t at = position_[box];
  keys_[at] = key_of(box);
  note_length(keys_[at]);
  if (!full_sort_due_) slide_into_place(at);
  if (!is_moved_[box]) {
    is_moved_[box] = true;
    moved_.push_back(box);
  }
}

// Keeps longest_ at or above every key's length; rounded up a little, so that
// looking back by it from a key's low end never misses a neighbour.
void SweepAndPrune::note_length(const Key& key) {
  const float length = key.high - key.low;
  if (std::isfinite(length) && length > longest_) longest_ = length * (1 + 1e-5f) + 1e-30f;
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
  longest_ = 0;
  for (std::size_t at = 0; at < keys_.size(); ++at) {
    position_[keys_[at].box] = static_cast<std::uint32_t>(at);
    note_length(keys_[at]);
  }
  full_sort_due_ = false;
}

// Sweeps along the axis on which the boxes spread further: fewer of them then
// share a stretch of the sweep. A margin keeps the axis from flipping back and
// forth; the turn takes effect from the next frame.
void SweepAndPrune::consider_turning(float spread_along, float spread_across) {
  if (!(spread_across > 2 * spread_along)) return;
  axis_ = 1 - axis_;
  for (Key& key : keys_) key = key_of(key.box);
  full_sort_due_ = true;
}

const std::vector<IndexPair>& SweepAndPrune::find_pairs() {
  if (full_sort_due_) sort_all();
  if (!look_up_moved()) sweep_all();
  for (std::uint32_t box : moved_) is_moved_[box] = false;
  moved_.clear();
  slide_budget_ = 4 * keys_.size() + 16;
  return pairs_;
}

// Replaces the pairs of the boxes that moved by their new ones. Gives up, saying
// so, once that has cost as many steps as a whole sweep would.
bool SweepAndPrune::look_up_moved() {
  if (moved_.empty()) {
    first_fresh_ = pairs_.size();
    return true;
  }
  std::size_t budget = keys_.size() + 16;
  std::erase_if(pairs_, [&](const IndexPair& p) { return is_moved_[p.first] || is_moved_[p.second]; });
  first_fresh_ = pairs_.size();
  for (std::uint32_t box : moved_)
    if (!look_up(keys_[position_[box]], budget)) return false;
  return true;
}

// Adds the pairs of one moved box. A pair of two moved boxes is added by the
// one numbered lower.
bool SweepAndPrune::look_up(const Key& moving, std::size_t& budget) {
  if (moving.low == kInfinity) return true;  // holds nothing
  const float reach = moving.low - longest_;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), reach, [](const Key& k, float v) { return k.low < v; });
  for (; it != keys_.end() && it->low < moving.high; ++it) {
    if (budget-- == 0) return false;
    const Key& other = *it;
    if (other.box == moving.box || (is_moved_[other.box] && other.box < moving.box)) continue;
    if (moving.low < other.high && across_overlap(moving, other)) pairs_.push_back({moving.box, other.box});
  }
  return true;
}

void SweepAndPrune::sweep_all() {
  pairs_.clear();
  first_fresh_ = 0;
  float along_high = -kInfinity, across_low = kInfinity, across_high = -kInfinity;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const Key& a = keys_[i];
    if (a.low == kInfinity) break;  // boxes that hold nothing sort last
    along_high = std::max(along_high, a.high);
    across_low = std::min(across_low, a.across_low);
    across_high = std::max(across_high, a.across_high);
    for (std::size_t j = i + 1; j < keys_.size() && keys_[j].low < a.high; ++j)
      if (across_overlap(a, keys_[j])) pairs_.push_back({a.box, keys_[j].box});
  }
  if (!keys_.empty() && keys_.front().low != kInfinity)
    consider_turning(along_high - keys_.front().low, across_high - across_low);
}

}  // namespace physics
