/*
 * Checks that Rotate adds 100 degrees per second of game time to the y angle it found at the
 * start, and keeps writing its own angles over outside changes.
 */
#include "game/Rotate.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

TEST(Rotate, Turns100DegreesASecondAboutTheVerticalAxisWithoutWrapping) {
  Harness h;
  auto& spinner = h.object("Spool");
  spinner.set_local_euler({10, 20, 30});
  spinner.add<Rotate>();
  h.step();
  spinner.set_local_euler({0, 0, 0});  // the spinner owns its angles
  h.run_for(5.0 - Harness::kDt);
  const engine::Vec3 e = spinner.local_euler();
  EXPECT_FLOAT_EQ(e.x, 10);
  // The first step counts towards the five seconds, giving 500 degrees on top of 20; the sum stays
  // 520 and is not reduced to 160.
  EXPECT_NEAR(e.y, 20 + 500, 1e-2);
  EXPECT_FLOAT_EQ(e.z, 30);
}

TEST(Rotate, StandsStillWhileGameTimeIsStopped) {
  Harness h;
  auto& spinner = h.object("Spool");
  spinner.add<Rotate>();
  h.world.set_time_scale(0);
  h.step(60);
  EXPECT_FLOAT_EQ(spinner.local_euler().y, 0);
}

}  // namespace
