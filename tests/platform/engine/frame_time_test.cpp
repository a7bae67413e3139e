/*
 * Checks how a frame's real duration becomes game time: it is capped at a third of a second and
 * then multiplied by the time scale, while real time keeps the full duration. A table of cases
 * steps a fresh world once each. A routine with a one-second wait then shows what the cap means
 * for code that waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct FrameTimeCase {
  const char* name;
  double real_dt;
  double time_scale;
  double delta;  // the frame's game seconds
};

std::ostream& operator<<(std::ostream& out, const FrameTimeCase& c) { return out << c.name; }

class FrameTime : public ::testing::TestWithParam<FrameTimeCase> {};

TEST_P(FrameTime, AFrameCountsAtMostAThirdOfASecondTimesTheTimeScale) {
  const FrameTimeCase& c = GetParam();
  Harness h;
  h.world.set_time_scale(c.time_scale);
  h.step(1, c.real_dt);
  EXPECT_DOUBLE_EQ(h.world.time().delta, c.delta);
  EXPECT_DOUBLE_EQ(h.world.time().game_time, c.delta);
  // The cap comes before the scale: a 2 s frame at double speed has an unscaled delta of 1/3 and a
  // game delta of 2/3.
  EXPECT_DOUBLE_EQ(h.world.time().unscaled_delta, std::min(c.real_dt, 1.0 / 3.0));
  EXPECT_DOUBLE_EQ(h.world.time().real_time, c.real_dt) << "real time is not capped";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameTime,
    ::testing::Values(FrameTimeCase{"Short", 0.1, 1, 0.1}, FrameTimeCase{"JustUnderTheCap", 0.3, 1, 0.3},
                      FrameTimeCase{"HalfASecondHitch", 0.5, 1, 1.0 / 3.0},
                      FrameTimeCase{"FiveSecondHitch", 5, 1, 1.0 / 3.0},
                      FrameTimeCase{"HitchAtDoubleSpeed", 2, 2, 2.0 / 3.0},
                      FrameTimeCase{"HitchAtHalfSpeed", 2, 0.5, 1.0 / 6.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stores the number of the frame in which its one-second wait ended; 0 means it is still waiting.
struct Countdown : engine::Component {
  std::uint64_t rang = 0;
  engine::Routine Ring() {
    co_await engine::wait_seconds(1);
    rang = world().time().frame;
  }
};

TEST(FrameTime, AHitchDoesNotSkipAWaitToItsEnd) {
  Harness h;
  auto& countdown = h.object("Clock").add<Countdown>();
  countdown.start_routine(countdown.Ring());
  h.step(1, 10);  // the machine stalled for ten seconds
  EXPECT_EQ(countdown.rang, 0u);
  h.step(2, 10);
  EXPECT_EQ(countdown.rang, 3u) << "three capped frames make the second";
}

}  // namespace
