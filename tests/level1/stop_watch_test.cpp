/*
 * Lets a StopWatch run by itself and samples the digit's text and the step menu after each step.
 * The watch counts down in the text, closes the digit and its label at zero, and then reports,
 * which makes button 3 clickable.
 */
#include "level1/StopWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "tests/level1/drier_parts.h"

using engine::GameObject;

namespace {

// The stopwatch with the drier whose drying it ends.
struct WatchBench {
  // Unlike the other benches this takes no step after the build, so a test can note the start time
  // before the watch has begun to count.
  WatchBench() {
    h.add_records();
    h.world.build([&] {
      m = level1_testing::add_step_menu(h.world);
      digit = &h.object("ClockDigit");
      digit->add<ui::Text>();
      level1_testing::add_tweens(*digit, {"Watch", "Close"}, 0.2f);
      label = &h.object("TextPaint");
      label->set_active(false);
      level1_testing::add_tweens(*label, {"Close"});
      watch = &h.object("StopWatch").add<StopWatch>();
      watch->ClockDigit = digit->ref();
      watch->TextPaint = label->ref();
      watch->Drier = level1_testing::add_drier(h).gun->self<AirGun>();
    });
  }
  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  GameObject *digit = nullptr, *label = nullptr;
  StopWatch* watch = nullptr;
};

TEST(StopWatch, CountsFromNineToZeroAtOnePointTwoSecondStepsAndReportsHalfASecondLater) {
  WatchBench b;
  const double start = b.h.world.time().game_time;
  std::vector<std::pair<std::string, double>> shown;
  double reported = -1;
  for (int n = 0; n < 15 * 60; ++n) {
    b.h.step();
    const double at = b.h.world.time().game_time - start;
    const std::string& text = b.digit->get<ui::Text>()->text;
    // Keeps only changes of text, each with the time it was first seen; the empty text before the
    // count is skipped.
    if (!text.empty() && (shown.empty() || shown.back().first != text)) shown.emplace_back(text, at);
    if (reported < 0 && b.m.clickable() == 3) reported = at;
  }
  // An assert, because the loop below indexes ten entries and must not run with fewer.
  ASSERT_EQ(shown.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(shown[static_cast<std::size_t>(k)].first, std::to_string(9 - k));
    // The 9 appears at 2.4 s and the 0 at 2.4 + 1.2 * 9 = 13.2 s, so the report is due at 13.7 s.
    EXPECT_NEAR(shown[static_cast<std::size_t>(k)].second, 2.4 + 1.2 * k, 1.5 * testing_support::Harness::kDt) << k;
  }
  EXPECT_NEAR(reported, 13.7, 1.5 * testing_support::Harness::kDt);
}

TEST(StopWatch, ShowsItsLabelWhenFirstEnabledAndClosesBothAtTheEnd) {
  WatchBench b;
  b.h.step();
  EXPECT_TRUE(b.label->active_self());
  EXPECT_EQ(b.m.clickable(), 0);
  // Stops on the frame that shows 0, so both closings must start in that frame while the report is
  // still half a second away.
  b.h.step_until([&] { return b.digit->get<ui::Text>()->text == "0"; });
  EXPECT_TRUE(level1_testing::playing(*b.digit, "Close"));
  EXPECT_TRUE(level1_testing::playing(*b.label, "Close"));
  EXPECT_EQ(b.m.clickable(), 0);
}

}  // namespace
