/*
 * Feeds a table of tween timings and elapsed times to fx::phase_at and checks whether the tween
 * has begun, whether it has finished and how far along it stands. The parameterised test body runs
 * once for each PhaseCase row, so a new situation needs a new row and no new code. No object,
 * world or clock takes part: the result is judged from the timing and the elapsed seconds alone.
 */
#include "platform/fx/tween_phase.h"

#include <gtest/gtest.h>

namespace {

using fx::LoopStyle;
using fx::TweenTiming;

struct PhaseCase {
  const char* name;
  TweenTiming timing;
  // Counted from the restart, with the delay included: a delay of 0.5 and a length of 1 give
  // progress 0.5 at elapsed 1.0.
  double elapsed;
  bool begun;
  bool finished;
  // The place between the two end values, not the share of time used: a yoyo on its way back at
  // 1.25 stands at 0.75.
  float progress;
};

class TweenPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TweenPhaseTest, StandsWhereTheTimingSays) {
  const PhaseCase& c = GetParam();
  const fx::TweenPhase phase = fx::phase_at(c.timing, c.elapsed);
  EXPECT_EQ(phase.begun, c.begun);
  EXPECT_EQ(phase.finished, c.finished);
  EXPECT_NEAR(phase.progress, c.progress, 1e-5f);
  // Rounding is tolerated on the way but not at the end, where even an elapsed time of 2 - 1e-9
  // must give exactly 1.
  if (c.finished) {
    EXPECT_EQ(phase.progress, c.progress) << "a finished tween stands exactly on an end";
  }
}

// The values are length, delay, number of repeats and loop style, so 0 repeats means one play.
constexpr TweenTiming kOnce{2, 0, 0, LoopStyle::restart};
constexpr TweenTiming kDelayed{1, 0.5f, 0, LoopStyle::restart};
constexpr TweenTiming kTwiceRestart{1, 0, 1, LoopStyle::restart};
// One repeat makes two plays, out and back, so the end is at 0; the two repeats of kYoyoTwice make
// three plays and end at 1.
constexpr TweenTiming kYoyoOnce{1, 0, 1, LoopStyle::yoyo};
constexpr TweenTiming kYoyoTwice{1, 0, 2, LoopStyle::yoyo};
// A repeat count of -1 has no end: finished stays false even at 1000.25.
constexpr TweenTiming kForever{1, 0, -1, LoopStyle::restart};
constexpr TweenTiming kForeverYoyo{1, 0, -1, LoopStyle::yoyo};
constexpr TweenTiming kInstant{0, 0, 0, LoopStyle::restart};
// With no length, the tween has finished as soon as its 0.25 delay is over, and the odd repeat
// puts it at 0.
constexpr TweenTiming kInstantYoyo{0, 0.25f, 1, LoopStyle::yoyo};

INSTANTIATE_TEST_SUITE_P(
    Timings, TweenPhaseTest,
    ::testing::Values(PhaseCase{"OnceAtStart", kOnce, 0, true, false, 0},
                      PhaseCase{"OnceHalfway", kOnce, 1, true, false, 0.5f},
                      PhaseCase{"OnceAHairShortOfTheEndCountsAsTheEnd", kOnce, 2 - 1e-9, true, true, 1},
                      PhaseCase{"OnceAtTheEnd", kOnce, 2, true, true, 1},
                      PhaseCase{"OncePastTheEnd", kOnce, 7, true, true, 1},
                      PhaseCase{"DelayNotOver", kDelayed, 0.4, false, false, 0},
                      PhaseCase{"DelayJustOver", kDelayed, 0.5, true, false, 0},
                      PhaseCase{"DelayedHalfway", kDelayed, 1.0, true, false, 0.5f},
                      PhaseCase{"DelayedEnd", kDelayed, 1.5, true, true, 1},
                      PhaseCase{"RestartSecondPlay", kTwiceRestart, 1.25, true, false, 0.25f},
                      PhaseCase{"RestartEndsAfterBothPlays", kTwiceRestart, 2, true, true, 1},
                      PhaseCase{"YoyoOutward", kYoyoOnce, 0.25, true, false, 0.25f},
                      PhaseCase{"YoyoReturning", kYoyoOnce, 1.25, true, false, 0.75f},
                      PhaseCase{"YoyoWithOneRepeatEndsWhereItBegan", kYoyoOnce, 2, true, true, 0},
                      PhaseCase{"YoyoWithTwoRepeatsEndsAtTheFarEnd", kYoyoTwice, 3, true, true, 1},
                      PhaseCase{"YoyoThirdPlayOutwardAgain", kYoyoTwice, 2.5, true, false, 0.5f},
                      PhaseCase{"ForeverNeverFinishes", kForever, 1000.25, true, false, 0.25f},
                      PhaseCase{"ForeverYoyoOddPlayReturns", kForeverYoyo, 101.25, true, false, 0.75f},
                      PhaseCase{"ZeroLengthEndsAtOnce", kInstant, 0, true, true, 1},
                      PhaseCase{"ZeroLengthYoyoWaitsForItsDelay", kInstantYoyo, 0.1, false, false, 0},
                      PhaseCase{"ZeroLengthYoyoEndsWhereItBegan", kInstantYoyo, 0.25, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
