/*
 * Checks the easing curves at three levels: rules that hold for every curve, exact values at
 * chosen points, and whether a curve leaves the range from 0 to 1 on its way. The first level runs
 * over fx::kEveryEase, so a curve added to that list is covered without a new test. Values and
 * shapes are tables written by hand and need a new row for a new curve.
 */
#include "platform/fx/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using fx::Ease;

class EveryEaseTest : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEaseTest, StartsExactlyAtZeroAndEndsExactlyAtOne) {
  // Compared without tolerance, so a formula that only rounds close to 0 or 1 at its ends fails.
  EXPECT_EQ(fx::ease(GetParam(), 0.0f), 0.0f);
  EXPECT_EQ(fx::ease(GetParam(), 1.0f), 1.0f);
}

TEST_P(EveryEaseTest, ProgressOutsideTheRangeIsPinnedToTheEnds) {
  EXPECT_EQ(fx::ease(GetParam(), -0.25f), 0.0f);
  EXPECT_EQ(fx::ease(GetParam(), 1.75f), 1.0f);
  // NaN fails every ordered comparison, so a plain test for t below 0 would let it through; it has
  // to end up at the start of the curve.
  EXPECT_EQ(fx::ease(GetParam(), std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// Exact ends could hide a jump if they were special cases. A ten-thousandth inside, the curve must
// be within 0.01 of the end value.
TEST_P(EveryEaseTest, CurveIsContinuousNearBothEnds) {
  EXPECT_NEAR(fx::ease(GetParam(), 1e-4f), 0.0f, 0.01f);
  EXPECT_NEAR(fx::ease(GetParam(), 1 - 1e-4f), 1.0f, 0.01f);
}

// The test framework needs unique names made of letters, digits and underscores, so a curve name
// with a space or a duplicate would break this suite.
INSTANTIATE_TEST_SUITE_P(Curves, EveryEaseTest, ::testing::ValuesIn(fx::kEveryEase),
                         [](const auto& info) { return std::string(fx::ease_name(info.param)); });

struct MidCase {
  Ease curve;
  float t;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<MidCase> {};

TEST_P(EaseValueTest, MatchesTheCurveInside) {
  EXPECT_NEAR(fx::ease(GetParam().curve, GetParam().t), GetParam().expected, 1e-5f);
}

// For example, out_quad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and in_out_quad at 0.75 is 1 - 2 *
// 0.25 * 0.25 = 0.875. The in and out forms mirror each other: in_cubic gives 0.125 at the middle
// and out_cubic 0.875.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValueTest,
                         ::testing::Values(MidCase{Ease::linear, 0.3f, 0.3f}, MidCase{Ease::in_quad, 0.5f, 0.25f},
                                           MidCase{Ease::out_quad, 0.5f, 0.75f},
                                           MidCase{Ease::out_quad, 0.25f, 0.4375f},
                                           MidCase{Ease::in_out_quad, 0.25f, 0.125f},
                                           MidCase{Ease::in_out_quad, 0.75f, 0.875f},
                                           MidCase{Ease::in_cubic, 0.5f, 0.125f},
                                           MidCase{Ease::out_cubic, 0.5f, 0.875f},
                                           MidCase{Ease::in_out_cubic, 0.25f, 0.0625f},
                                           MidCase{Ease::in_sine, 0.5f, 1 - std::sqrt(0.5f)},
                                           MidCase{Ease::out_sine, 0.5f, std::sqrt(0.5f)},
                                           MidCase{Ease::in_out_sine, 0.5f, 0.5f},
                                           MidCase{Ease::out_bounce, 0.5f, 0.765625f}));

struct ShapeCase {
  Ease curve;
  bool overshoots_one;
  bool dips_below_zero;
};

class EaseShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EaseShapeTest, OvershootsOnlyWhereTheCurveIsMeantTo) {
  // Starting both at 0 is neutral: neither counts as an overshoot or a dip until a sample passes
  // the limit.
  float highest = 0, lowest = 0;
  for (int i = 1; i < 1000; ++i) {
    const float v = fx::ease(GetParam().curve, static_cast<float>(i) / 1000);
    highest = std::max(highest, v);
    lowest = std::min(lowest, v);
  }
  // The comparisons are strict, so touching 1 or 0 exactly is no overshoot. The ends themselves
  // are not sampled; the 999 points run from 0.001 to 0.999.
  EXPECT_EQ(highest > 1.0f, GetParam().overshoots_one);
  EXPECT_EQ(lowest < 0.0f, GetParam().dips_below_zero);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseShapeTest,
                         ::testing::Values(ShapeCase{Ease::out_quad, false, false},
                                           ShapeCase{Ease::in_out_sine, false, false},
                                           ShapeCase{Ease::out_bounce, false, false},
                                           ShapeCase{Ease::out_back, true, false},
                                           ShapeCase{Ease::in_back, false, true},
                                           ShapeCase{Ease::in_out_back, true, true},
                                           ShapeCase{Ease::out_elastic, true, false}));

TEST(EaseNames, EveryCurveHasItsOwnName) {
  std::set<std::string> names;
  for (Ease e : fx::kEveryEase) names.insert(fx::ease_name(e));
  // A set drops duplicates, so a shared name would make it smaller than the list.
  EXPECT_EQ(names.size(), std::size(fx::kEveryEase));
  EXPECT_EQ(names.count("unknown"), 0u);
}

}  // namespace
