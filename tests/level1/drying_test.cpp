// Drying ends once: the drier's full bar and the stopwatch beside it both end it,
// and whichever comes second finds the glue step reported already.
#include <gtest/gtest.h>

#include <vector>

#include "level1/StopWatch.h"
#include "platform/ui/text.h"
#include "tests/game/step_reports.h"
#include "tests/level1/drier_parts.h"

namespace {

using game_testing::StepReports;

// The drier with the stopwatch in its progress display, as the scene has them: the
// first touch of the drier shows the display, and the countdown starts.
struct DryingBench : level1_testing::DrierParts {
  DryingBench() {
    h.add_records();
    h.world.build([&] {
      overlay = level1_testing::add_overlay(h.world);
      static_cast<level1_testing::DrierParts&>(*this) = level1_testing::add_drier(h);
      engine::GameObject& watch = h.object("StopWatch", info);
      engine::GameObject& digit = h.object("ClockDigit", &watch);
      digit.add<ui::Text>();
      level1_testing::add_tweens(digit, {"Watch", "Close"}, 0.2f);
      engine::GameObject& label = h.object("TextPaint", &watch);
      label.set_active(false);
      level1_testing::add_tweens(label, {"Close"});
      auto& stopwatch = watch.add<StopWatch>();
      stopwatch.ClockDigit = digit.ref();
      stopwatch.TextPaint = label.ref();
      stopwatch.Drier = gun->self<AirGun>();
      reports = &h.object("LeftMenu").add<StepReports>();
    });
    h.step();
  }
  void hold(double seconds) {
    gun->on_press({});
    h.run_for(seconds);
    gun->on_release({});
    h.step();
  }

  level1_testing::Level1World h;
  level1_testing::Overlay overlay;
  StepReports* reports = nullptr;
};

struct FirstHold {
  const char* ends_drying;
  double seconds;       // the first hold; the countdown runs 13.7 s from its start
  int interstitials;    // asked for by a full bar before drying ended
};

TEST(Drying, HoldingTheDrierAgainAfterDryingEndedReportsNothingMore) {
  for (const FirstHold& c : {FirstHold{"the stopwatch", 1, 0}, FirstHold{"the full bar", 10.5, 1}}) {
    DryingBench b;
    b.hold(c.seconds);
    b.h.run_for(15 - c.seconds);
    EXPECT_EQ(b.reports->steps, std::vector<int>{3}) << c.ends_drying;
    EXPECT_TRUE(b.tick->active_self()) << c.ends_drying;
    EXPECT_EQ(b.drier->get<MyDragScript>(), nullptr) << c.ends_drying << ": the drier is fixed in place";
    b.hold(11);
    b.h.run_for(3);
    EXPECT_EQ(b.reports->steps, std::vector<int>{3}) << c.ends_drying << ": drying is reported once";
    EXPECT_EQ(b.overlay.requests(), c.interstitials) << c.ends_drying;
  }
}

// The drier, its bar and the stopwatch beside it leave with the drying step,
// whichever ended it, and do not stand on into the glue step.
TEST(Drying, TheDrierAndItsDisplayLeaveWhenDryingEnds) {
  for (const FirstHold& c : {FirstHold{"the stopwatch", 1, 0}, FirstHold{"the full bar", 10.5, 1}}) {
    DryingBench b;
    b.hold(c.seconds);
    b.h.run_for(15 - c.seconds);
    ASSERT_EQ(b.reports->steps, std::vector<int>{3}) << c.ends_drying;
    EXPECT_FALSE(b.drier->active_self()) << c.ends_drying;
    EXPECT_FALSE(b.info->active_self()) << c.ends_drying << ": the bar and the stopwatch";
  }
}

}  // namespace
