/*
 * Calls RotatingCue::next repeatedly to pin its order, 1, 2, 3, 4, 0 and round again, and to show
 * that two instances do not share a counter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/RotatingCue.h"

namespace {

TEST(RotatingCue, StartsAtOneAndWrapsAfterFourToZero) {
  RotatingCue cue;
  std::vector<int> played;
  for (int i = 0; i < 11; ++i) played.push_back(cue.next());
  EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}));
}

TEST(RotatingCue, EachMenuKeepsItsOwnCounter) {
  RotatingCue left;
  RotatingCue bottom;
  left.next();
  left.next();
  EXPECT_EQ(bottom.next(), 1);
  EXPECT_EQ(left.next(), 3);
}

}  // namespace
