#include "platform/physics/sweep_and_prune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

using physics::Aabb;
using physics::IndexPair;
using physics::SweepAndPrune;

namespace {

using PairSet = std::set<std::pair<std::uint32_t, std::uint32_t>>;

PairSet every_overlap(const std::vector<Aabb>& boxes) {
  PairSet out;
  for (std::uint32_t i = 0; i < boxes.size(); ++i)
    for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
      if (boxes[i].overlaps(boxes[j])) out.insert({i, j});
  return out;
}

// Places every box that differs from what the sweep was last given, then sweeps.
// The pairs it keeps from the sweep before, ahead of the first fresh one, must
// be of boxes that were not placed: the contact system tests only the others.
PairSet found(SweepAndPrune& sweep, const std::vector<Aabb>& boxes, std::vector<Aabb>& placed) {
  placed.resize(boxes.size(), Aabb::nowhere());
  std::vector<bool> placed_now(boxes.size(), false);
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].min == placed[i].min && boxes[i].max == placed[i].max) continue;
    sweep.place(i, boxes[i]);
    placed[i] = boxes[i];
    placed_now[i] = true;
  }
  PairSet out;
  const std::vector<IndexPair>& pairs = sweep.find_pairs();
  EXPECT_LE(sweep.first_fresh_pair(), pairs.size());
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const IndexPair& p = pairs[at];
    const auto key = std::minmax(p.first, p.second);
    EXPECT_TRUE(out.insert({key.first, key.second}).second) << "a pair is reported once";
    if (at < sweep.first_fresh_pair()) {
      EXPECT_FALSE(placed_now[p.first] || placed_now[p.second]) << "kept pair " << key.first << "-" << key.second;
    }
  }
  return out;
}

Aabb box_at(float x, float y, float w, float h) { return {{x, y}, {x + w, y + h}}; }

class SweepAndPruneTest : public ::testing::Test {
 protected:
  Aabb random_box() {
    std::uniform_real_distribution<float> place(0, 100), size(0.5f, 8);
    return box_at(place(rng), place(rng), size(rng), size(rng));
  }
  std::mt19937 rng{12345};
};

TEST_F(SweepAndPruneTest, FindsExactlyTheOverlappingPairsWhileBoxesMove) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 300; ++i) boxes.push_back(random_box());
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  std::uniform_real_distribution<float> nudge(-1.5f, 1.5f);
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes)) << "frame " << frame;
    for (Aabb& b : boxes) {
      const engine::Vec2 d{nudge(rng), nudge(rng)};
      b = {b.min + d, b.max + d};
    }
  }
}

// Most boxes stand still, so each frame looks up only the few that move: among
// them a long bar (every neighbour along the axis must still be found), movers
// that overlap one another, and one that goes nowhere and comes back.
TEST_F(SweepAndPruneTest, FindsExactlyTheOverlappingPairsWhenFewBoxesMove) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 400; ++i) boxes.push_back(box_at(static_cast<float>(i % 100) * 3, (i / 100) * 4.0f, 2, 2));
  const std::uint32_t bar = 0, first_mover = 1, movers = 6;
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
  std::uniform_real_distribution<float> jump(-20, 20);
  for (int frame = 0; frame < 60; ++frame) {
    boxes[bar] = box_at(jump(rng) + 100, 6 + jump(rng) * 0.1f, 150, 1);
    for (std::uint32_t m = first_mover; m < first_mover + movers; ++m)
      boxes[m] = box_at(150 + jump(rng) * 0.5f, 5 + jump(rng) * 0.2f, 3, 3);
    if (frame % 10 == 3) boxes[first_mover] = Aabb::nowhere();
    EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes)) << "frame " << frame;
  }
}

// Two long bars cross a row of standing overlapping pairs each frame: looking
// them up costs more than a whole sweep, which then finds every pair anew.
TEST_F(SweepAndPruneTest, ALookUpThatGivesUpForAWholeSweepKeepsNoPairAsStanding) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 100; ++i) {
    boxes.push_back(box_at(static_cast<float>(i) * 10, 0, 4, 4));
    boxes.push_back(box_at(static_cast<float>(i) * 10 + 2, 2, 4, 4));
  }
  const std::size_t first_bar = boxes.size();
  boxes.push_back(Aabb::nowhere());
  boxes.push_back(Aabb::nowhere());
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
  for (int frame = 0; frame < 8; ++frame) {
    const float y = frame % 2 == 0 ? 1.0f : 30.0f;
    boxes[first_bar] = box_at(-5, y, 1010, 1);
    boxes[first_bar + 1] = box_at(-5, y + 0.5f, 1010, 1);
    EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes)) << "frame " << frame;
  }
}

TEST_F(SweepAndPruneTest, KeepsUpWhenBoxesJumpFarAndTheSpreadTurnsToTheOtherAxis) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 200; ++i) boxes.push_back(random_box());
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
  // Stack them in a tall column: the sweep should move to the y axis and still agree.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = box_at(static_cast<float>(i % 3), i * 1.5f, 2, 2);
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
  std::shuffle(boxes.begin(), boxes.end(), rng);
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
}

TEST_F(SweepAndPruneTest, RenumberingDropsGoneBoxesAndTakesNewOnes) {
  std::vector<Aabb> boxes;
  for (int i = 0; i < 100; ++i) boxes.push_back(random_box());
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  EXPECT_EQ(found(sweep, boxes, placed), every_overlap(boxes));
  // Every third box leaves; the rest close up; ten new boxes come at the end.
  std::vector<std::uint32_t> renumbered;
  std::vector<Aabb> kept;
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    renumbered.push_back(i % 3 == 0 ? SweepAndPrune::kGone : static_cast<std::uint32_t>(kept.size()));
    if (i % 3 != 0) kept.push_back(boxes[i]);
  }
  for (int i = 0; i < 10; ++i) kept.push_back(random_box());
  sweep.renumber(renumbered, kept.size());
  // What the sweep holds now: the kept boxes where they were, the new ones nowhere.
  std::vector<Aabb> renumbered_placed(kept.size(), Aabb::nowhere());
  for (std::uint32_t i = 0; i < renumbered.size(); ++i)
    if (renumbered[i] != SweepAndPrune::kGone) renumbered_placed[renumbered[i]] = placed[i];
  placed = renumbered_placed;
  EXPECT_EQ(found(sweep, kept, placed), every_overlap(kept));
}

TEST_F(SweepAndPruneTest, BoxesSharingOnlyAnEdgeOrHoldingNothingAreNoPair) {
  const std::vector<Aabb> boxes = {box_at(0, 0, 10, 10), box_at(10, 0, 10, 10), box_at(0, 10, 10, 10),
                                   Aabb::nowhere(), Aabb::nowhere(), box_at(5, 5, 10, 10)};
  SweepAndPrune sweep;
  std::vector<Aabb> placed;
  sweep.renumber({}, boxes.size());
  EXPECT_EQ(found(sweep, boxes, placed), (PairSet{{0, 5}, {1, 5}, {2, 5}}));
}

}  // namespace
