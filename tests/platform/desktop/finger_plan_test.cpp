// The finger plan that scripts and the built-in players share: on which frame
// each of its steps puts its finger event, when it holds the plan for a later
// frame, and how it ends.
#include "platform/desktop/finger_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/pointer_input.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using desktop::FingerPlan;
using engine::Vec2;

// A finger event as the trace shows it (x to the nearest pixel), with the number
// of the plan's run that pushed it (from 0).
struct Touch {
  std::string type;
  long x = 0;
  // Counted from the plan's first run, not from the world's first frame, so the expected values
  // hold however many frames went before.
  int run = 0;
  bool operator==(const Touch&) const = default;
};

// Lets a failed comparison print readable touches such as "move 10 on run 1".
std::ostream& operator<<(std::ostream& out, const Touch& t) {
  return out << t.type << " " << t.x << " on run " << t.run;
}

// A point is a function that the plan calls when the step's turn comes. y is fixed because the
// touches compare only x.
FingerPlan::Point at_x(float x) {
  return [x](engine::World&) { return Vec2{x, 100}; };
}

class FingerPlanTest : public ::testing::Test {
 protected:
  FingerPlanTest() { h.world.service<ui::PointerInput>(); }

  // Runs the plan before each frame until it is idle or `max_runs` have run.
  void play(int max_runs = 10000) {
    // An event pushed by run n is dispatched, and traced, by the frame stepped right after it.
    first_frame = static_cast<int>(h.world.time().frame) + 1;
    // The limit ends a plan that would never become idle. At 1/60 s a frame, 10000 runs are about
    // 166 s of game time, which must stay above FingerPlan::kPatience for the giving-up test to
    // get there.
    for (int n = 0; n < max_runs && !plan.idle(); ++n) {
      plan.run(h.world);
      h.step();
    }
  }
  std::vector<Touch> touches() const {
    std::vector<Touch> out;
    // Reads the events back from the trace, so they have been through the frame's input handling
    // and not just been pushed. Rounding absorbs the float error of a slide's in-between points.
    for (const engine::TraceEvent& e : h.events("input"))
      out.push_back({e.text("type"), std::lround(e.number("x")), static_cast<int>(e.frame) - first_frame});
    return out;
  }

  testing_support::Harness h;
  FingerPlan plan;
  int first_frame = 0;
};

struct PlanCase {
  std::string name;
  std::function<void(FingerPlan&)> plan;
  std::vector<Touch> touches;
};
// Names the case in a failure message; the std::function inside has no readable form.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class PlanTiming : public FingerPlanTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanTiming, PutsEachFingerEventOnItsFrame) {
  // The case adds its steps to the fixture's own plan, which play() then runs from the first step.
  GetParam().plan(plan);
  play();
  EXPECT_EQ(touches(), GetParam().touches);
  EXPECT_FALSE(plan.gave_up());
}

// At 1/60 s a frame a slide of 0.05 s moves on three frames, from the frame after it begins.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlanTiming,
    ::testing::Values(
        PlanCase{"a press and a release go on in one frame",
                 [](FingerPlan& p) {
                   p.press(at_x(10));
                   p.release();
                 },
                 {{"down", 10, 0}, {"up", 10, 0}}},
        PlanCase{"next frame holds the plan for one frame",
                 [](FingerPlan& p) {
                   p.press(at_x(10));
                   // Run 0 stops here, so the release goes out on run 1.
                   p.next_frame();
                   p.release();
                 },
                 {{"down", 10, 0}, {"up", 10, 1}}},
        PlanCase{"a slide moves from the frame after it begins",
                 [](FingerPlan& p) {
                   p.press(at_x(0));
                   // 0.05 s is three frames, so each moves a third of the way: 10, 20, 30. The run
                   // that arrives also goes on to the release, which is why the last move and the
                   // up share run 3.
                   p.slide(at_x(30), 0.05);
                   p.release();
                 },
                 {{"down", 0, 0}, {"move", 10, 1}, {"move", 20, 2}, {"move", 30, 3}, {"up", 30, 3}}},
        PlanCase{"a slide of no seconds jumps at once",
                 [](FingerPlan& p) {
                   p.press(at_x(0));
                   // A slide of zero length takes no frame, yet still pushes its move, so all
                   // three events fall on run 0.
                   p.slide(at_x(40), 0);
                   p.release();
                 },
                 {{"down", 0, 0}, {"move", 40, 0}, {"up", 40, 0}}},
        PlanCase{"a slide with the finger lifted only moves where the next press lands",
                 [](FingerPlan& p) {
                   p.slide(at_x(30), 0.05);
                   // The finger's place is asked for when the press is due, on run 3, and is 30 by
                   // then. Read while planning, it would be the place before the slide.
                   p.press([&p](engine::World&) { return p.finger(); });
                   p.release();
                 },
                 {{"down", 30, 3}, {"up", 30, 3}}},
        PlanCase{"a wait lasts its seconds of game time",
                 [](FingerPlan& p) {
                   // 0.5 s at 1/60 s a frame is 30 frames, so the press falls on run 30. The wait
                   // of 0 s further down holds nothing, and the release follows in the same run.
                   p.wait(0.5);
                   p.press(at_x(10));
                   p.wait(0);
                   p.release();
                 },
                 {{"down", 10, 30}, {"up", 10, 30}}},
        PlanCase{"a release without a press pushes nothing",
                 [](FingerPlan& p) {
                   p.release();
                   // Shows that the empty release did not stall the plan: the press still comes
                   // one run later.
                   p.next_frame();
                   p.press(at_x(10));
                 },
                 {{"down", 10, 1}}},
        PlanCase{"then plans before the steps planned earlier, at its turn",
                 [](FingerPlan& p) {
                   p.press(at_x(10));
                   p.next_frame();
                   // Called on run 1. Its release and next_frame go in front of the press at 20
                   // that was planned before them, so the up comes on run 1 and the second down on
                   // run 2. Added at the end instead, they would leave the press at 20 ahead of
                   // the release.
                   p.then([](engine::World&, FingerPlan& later) {
                     later.release();
                     later.next_frame();
                   });
                   p.press(at_x(20));
                 },
                 {{"down", 10, 0}, {"up", 10, 1}, {"down", 20, 2}}}),
    testing_support::CaseName{});

TEST_F(FingerPlanTest, AWaitThatNeverEndsGivesUpWithItsOwnLineAfterItsPatience) {
  // The text is what gets logged if the condition is still false when the patience runs out.
  plan.wait_until([](engine::World&) { return false; }, "the thing never came");
  plan.press(at_x(10));
  play();
  EXPECT_TRUE(plan.gave_up());
  EXPECT_TRUE(plan.idle()) << "the steps left are dropped";
  EXPECT_TRUE(touches().empty());
  ASSERT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_EQ(h.log.back().text, "the thing never came");
  // Game time moves in whole frames, so the end may miss the exact patience by about one; a frame
  // and a half allows for that.
  EXPECT_NEAR(h.world.time().game_time, FingerPlan::kPatience, testing_support::Harness::kDt * 1.5);
}

TEST_F(FingerPlanTest, GivingUpIsSaidOnce) {
  plan.then([](engine::World& w, FingerPlan& p) {
    p.give_up(w, "first reason");
    // The plan has already given up, so this second reason is dropped and the first one stays the
    // last line of the log.
    p.give_up(w, "second reason");
  });
  plan.press(at_x(10));
  play();
  EXPECT_TRUE(plan.gave_up());
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_EQ(h.log.back().text, "first reason");
  EXPECT_TRUE(touches().empty());
}

TEST_F(FingerPlanTest, EndingFromAPlannerDropsTheRestWithoutALine) {
  plan.press(at_x(10));
  plan.then([](engine::World&, FingerPlan& p) {
    // This only plans a release, and end() drops it before its turn. That is why the expected
    // touches hold the down and no up.
    p.release();
    p.end();
  });
  plan.release();
  plan.press(at_x(20));
  play();
  EXPECT_TRUE(plan.idle());
  // What sets end() apart from give_up(): both drop the remaining steps, but ending is no failure,
  // so the flag stays false and no error is logged.
  EXPECT_FALSE(plan.gave_up());
  EXPECT_EQ(touches(), (std::vector<Touch>{{"down", 10, 0}})) << "nothing after the end runs, its own steps neither";
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

}  // namespace
