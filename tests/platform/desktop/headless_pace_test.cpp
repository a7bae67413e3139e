// How much wall time a headless frame takes when the run is not --fast: the step
// the world really advances, which caps a long step at a third of a second.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/desktop/runner.h"
#include "platform/engine/time.h"

namespace {

struct PaceCase {
  const char* name;
  std::optional<double> fixed_dt;
  double pace;
};

class HeadlessPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(HeadlessPaceTest, IsTheStepTheWorldAdvances) {
  desktop::RunSettings settings;
  settings.headless = true;
  settings.fixed_dt = GetParam().fixed_dt;
  EXPECT_DOUBLE_EQ(desktop::frame_pace(settings), GetParam().pace);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeadlessPaceTest,
                         ::testing::Values(PaceCase{"RealClockPacesAtSixtyAFrame", std::nullopt, 1.0 / 60},
                                           PaceCase{"FixedStepAsGiven", 0.05, 0.05},
                                           PaceCase{"AtTheCap", engine::Time::kMaxFrameTime, engine::Time::kMaxFrameTime},
                                           PaceCase{"LongStepCapped", 5.0, engine::Time::kMaxFrameTime}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
