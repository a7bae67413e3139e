/*
 * Pins down on which frame a component's coroutines and delayed calls resume, and what ends them.
 * Waiter's routines write a label and the current frame into marks; the tests start them, step the
 * harness and compare the frames. A routine runs up to its first wait inside start_routine, which
 * is frame 0 when no step has run yet, and a default step advances one frame of 1/60 s. The last
 * test covers waits begun from within a frame instead of before it.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.h"

using engine::Routine;
using testing_support::Harness;

namespace {

struct Waiter : engine::Component {
  std::vector<std::pair<std::string, std::uint64_t>> marks;  // label, frame
  bool flag = false;

  void mark(const std::string& label) { marks.emplace_back(label, world().time().frame); }

  Routine GameSeconds(double s) {
    mark("begin");
    co_await engine::wait_seconds(s);
    mark("end");
  }
  Routine RealSeconds(double s) {
    co_await engine::wait_real_seconds(s);
    mark("real");
  }
  Routine OneFrame() {
    co_await engine::next_frame();
    mark("frame");
  }
  Routine UntilFlag() {
    co_await engine::wait_until([this] { return flag; });
    mark("flag");
  }
  Routine HideSelfThenContinue() {
    mark("before hide");
    // Deactivating the object does not cut the routine off at this call. It runs on to the
    // co_await below and is dropped there, so the last mark is not reached.
    object().set_active(false);
    mark("after hide");
    co_await engine::next_frame();
    mark("never");
  }
  Routine Throws() {
    co_await engine::next_frame();
    throw std::runtime_error("glue ran out");
  }
  // The label is taken by value because the coroutine keeps its parameters across waits; a
  // reference to the caller's temporary string would dangle after the first one.
  Routine Loop(std::string label) {
    for (;;) {
      mark(label);
      co_await engine::next_frame();
    }
  }
};

struct RoutineTest : ::testing::Test {
  Harness h;
  // Initialised from h, so it must stay declared after it.
  Waiter& waiter = h.object("W").add<Waiter>();
  // Returns 0 both for a label that was not marked and for one marked before the first step. Tests
  // that must tell these apart also check the size of marks.
  std::uint64_t frame_of(const std::string& label) const {
    for (auto& [l, f] : waiter.marks)
      if (l == label) return f;
    return 0;
  }
};

TEST_F(RoutineTest, GameSecondWaitsEndOnTheFrameTheirTimeIsReached) {
  struct Case {
    double seconds;
    std::uint64_t frames;
  };
  // At 60 frames per second 0.4 s is 24 frames. Part frames round up, so 0.02 s (1.2 frames) takes
  // 2, and a wait of 0 still costs one frame.
  for (const Case& c : {Case{0.4, 24}, Case{1.0, 60}, Case{0.01, 1}, Case{0.0, 1}, Case{0.02, 2}}) {
    Harness local;
    Waiter& w = local.object("W").add<Waiter>();
    w.start_routine(w.GameSeconds(c.seconds));
    local.step(70);
    ASSERT_EQ(w.marks.size(), 2u) << c.seconds;
    EXPECT_EQ(w.marks[1].second - w.marks[0].second, c.frames) << "wait of " << c.seconds << " s";
  }
}

TEST_F(RoutineTest, WaitsFollowTheTimeScale) {
  h.world.set_time_scale(0.5);
  waiter.start_routine(waiter.GameSeconds(1.0));
  // At half speed one game second needs 120 steps, so after 119 only the "begin" mark exists.
  h.step(119);
  EXPECT_EQ(waiter.marks.size(), 1u);
  h.step();
  EXPECT_EQ(waiter.marks.size(), 2u);
}

TEST_F(RoutineTest, RealTimeWaitRunsOutWhileTimeIsFrozen) {
  h.world.set_time_scale(0);
  waiter.start_routine(waiter.RealSeconds(0.5));
  waiter.start_routine(waiter.GameSeconds(0.5));
  // Thirty steps are 0.5 s of real time, just enough for the real wait, while the game wait
  // started beside it makes no progress.
  h.step(30);
  EXPECT_EQ(frame_of("real"), 30u);
  EXPECT_EQ(frame_of("end"), 0u) << "game time does not move at time scale 0";
}

TEST_F(RoutineTest, FrameAndConditionWaits) {
  waiter.start_routine(waiter.OneFrame());
  waiter.start_routine(waiter.UntilFlag());
  h.step();
  EXPECT_EQ(frame_of("frame"), 1u);
  h.step(5);
  EXPECT_EQ(frame_of("flag"), 0u);
  // Six frames have passed by now, so the condition is first seen true on frame 7.
  waiter.flag = true;
  h.step();
  EXPECT_EQ(frame_of("flag"), 7u);
}

TEST_F(RoutineTest, ConditionAlreadyTrueStillWaitsOneFrame) {
  waiter.flag = true;
  waiter.start_routine(waiter.UntilFlag());
  EXPECT_TRUE(waiter.marks.empty());
  h.step();
  EXPECT_EQ(frame_of("flag"), 1u);
}

TEST_F(RoutineTest, HidingOwnObjectRunsOnToTheNextWaitThenStops) {
  waiter.start_routine(waiter.HideSelfThenContinue());
  h.step(3);
  EXPECT_EQ(frame_of("after hide"), 0u);
  ASSERT_EQ(waiter.marks.size(), 2u);
  EXPECT_EQ(waiter.marks[1].first, "after hide");
  EXPECT_EQ(h.world.routine_count(), 0u);
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsRoutinesRunning) {
  waiter.start_routine(waiter.Loop("tick"));
  waiter.set_enabled(false);
  h.step(3);
  // One mark comes from the start itself and three from the steps.
  EXPECT_EQ(waiter.marks.size(), 4u);
}

TEST_F(RoutineTest, StopByNameAndStopAll) {
  waiter.start_routine(waiter.Loop("a"), "A");
  waiter.start_routine(waiter.Loop("b"), "B");
  // Both loops have already marked frame 0 by this point, so stopping "A" shows only in the lack
  // of a mark for "a" on frame 1.
  waiter.stop_routine("A");
  h.step();
  EXPECT_EQ(std::count(waiter.marks.begin(), waiter.marks.end(), std::make_pair(std::string("b"), std::uint64_t{1})), 1);
  EXPECT_EQ(frame_of("a"), 0u) << "only the start ran";
  waiter.stop_all_routines();
  const auto before = waiter.marks.size();
  h.step(2);
  EXPECT_EQ(waiter.marks.size(), before);
}

TEST_F(RoutineTest, ExceptionInRoutineIsOneErrorLineNamingTheBehaviour) {
  waiter.start_routine(waiter.Throws(), "Throws");
  waiter.start_routine(waiter.Loop("alive"));
  h.step(3);
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Waiter")) << h.log.back().text;
  EXPECT_TRUE(h.logged("'W'"));
  EXPECT_TRUE(h.logged("glue ran out"));
  EXPECT_EQ(frame_of("alive"), 0u);
  // All four marks are from Loop, one at the start and one for each step, since Throws marks
  // nothing before it fails.
  EXPECT_EQ(waiter.marks.size(), 4u) << "the other routine goes on";
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  waiter.start_routine(waiter.Loop("x"));
  h.world.destroy(waiter.object());
  h.step(3);
  EXPECT_EQ(h.world.routine_count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunAfterGameTimeAndSurviveDeactivation) {
  std::vector<std::uint64_t> calls;
  waiter.call_after(0.5, [&] { calls.push_back(h.world.time().frame); });
  waiter.object().set_active(false);
  h.step(40);
  EXPECT_EQ(calls, (std::vector<std::uint64_t>{30}));
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirBehaviour) {
  int calls = 0;
  waiter.call_after(0.1, [&] { ++calls; });
  // Destroys only the component, not its object. The call would have been due around frame 6, well
  // within the 20 steps.
  h.world.destroy(waiter);
  h.step(20);
  EXPECT_EQ(calls, 0);
}

}  // namespace

// A behaviour that, on its first frame (step 6), begins a wait of the given kind
// and marks the frame the wait ends on.
struct WaitsFromItsFirstFrame : engine::Component {
  enum class How { seconds_zero, real_seconds_zero, one_frame, condition_true, delayed_call_zero };
  How how = How::one_frame;
  std::uint64_t began = 0;
  std::uint64_t ended = 0;

  // The awaiter is a parameter so that it lives in the coroutine's own frame for as long as the
  // wait lasts.
  Routine Wait(engine::detail::WaitAwaiter wait) {
    co_await std::move(wait);
    ended = world().time().frame;
  }
  void on_frame() override {
    // Zero means not begun. This works as a guard because the first step is frame 1, so began is
    // nonzero from then on.
    if (began) return;
    began = world().time().frame;
    switch (how) {
      case How::seconds_zero: start_routine(Wait(engine::wait_seconds(0))); break;
      case How::real_seconds_zero: start_routine(Wait(engine::wait_real_seconds(0))); break;
      case How::one_frame: start_routine(Wait(engine::next_frame())); break;
      case How::condition_true: start_routine(Wait(engine::wait_until([] { return true; }))); break;
      case How::delayed_call_zero: call_after(0, [this] { ended = world().time().frame; }); break;
    }
  }
};

TEST(RoutineFrames, AWaitBegunDuringAFrameEndsOnTheNextFrameAtTheEarliest) {
  using How = WaitsFromItsFirstFrame::How;
  const std::pair<How, const char*> cases[] = {
      {How::seconds_zero, "wait of 0 game seconds"},     {How::real_seconds_zero, "wait of 0 real seconds"},
      {How::one_frame, "wait of one frame"},             {How::condition_true, "wait for a condition already true"},
      {How::delayed_call_zero, "call after 0 seconds"},
  };
  for (const auto& [how, what] : cases) {
    Harness h;
    auto& waiter = h.object("W").add<WaitsFromItsFirstFrame>();
    waiter.how = how;
    // One step more than needed, so that a wait ending a frame late shows up as 3 and not as a
    // missing end.
    h.step(3);
    ASSERT_EQ(waiter.began, 1u) << what;
    EXPECT_EQ(waiter.ended, 2u) << what << " ends on the frame after the one that began it";
  }
}
