// The players' gestures on a tiny scene: each plays as real finger events (the
// trace's input lines) on the objects it names, and no wait or repeat outlasts
// the plan's patience.
#include "app/players/gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using engine::Vec2;
using players::FingerPlan;

// A finger event as the trace shows it, with the number of the plan's run that made it (from 0).
struct Touch {
  std::string type;
  // In screen pixels with y growing downwards, unlike the canvas positions the elements are placed
  // at.
  Vec2 at;
  int frame = 0;
};

// On a 1920 x 1080 screen one canvas unit is one pixel: screen (960 + x, 540 - y).
constexpr Vec2 screen_of(Vec2 canvas) { return {960 + canvas.x, 540 - canvas.y}; }

// Gives each test the scene, a plan and the means to play it. A test first queues gestures on the
// plan, which sends nothing yet; play() then runs the plan frame by frame, and touches() reads
// back from the trace what the fingers did.
class GesturesTest : public ::testing::Test {
 protected:
  // The canvas has the reference size, so canvas units match the pixels screen_of() assumes. Only
  // "Play" gets a picture and a button and can count clicks; the other elements are bare
  // rectangles that serve as places to aim at, and "Hidden" starts inactive.
  GesturesTest() {
    h.world.service<ui::PointerInput>();
    canvas = &h.world.create_object("Canvas");
    canvas->add<ui::RectTransform>().size = ui::Canvas::kReference;
    canvas->add<ui::Canvas>();
    engine::GameObject& play = element("Play", {100, 100}, {200, 100});
    play.add<ui::Image>();  // the finger finds what it touches by its picture
    play.add<ui::Button>().add_action("start", [this] { ++clicks; });
    element("Left", {-400, 0}, {100, 100});
    element("Right", {400, 0}, {100, 100});
    element("Hidden", {0, -300}, {100, 100}).set_active(false);
  }

  // Makes a child of the canvas centred on `at`, in canvas units from the middle of the screen
  // with y upwards: {100, 100} is screen (1060, 440).
  engine::GameObject& element(const std::string& name, Vec2 at, Vec2 size) {
    engine::GameObject& o = h.world.create_object(name, canvas);
    auto& rect = o.add<ui::RectTransform>();
    rect.size = size;
    rect.set_anchored_position(at);
    return o;
  }
  // The name must be in the scene at the time of the call, as the result of the search is
  // dereferenced unchecked.
  engine::ObjectRef ref(const std::string& name) const { return h.world.find(name)->ref(); }

  // Runs the plan before each frame until it is done, gives up, or `max_frames` have run.
  void play(const std::function<void(int frame)>& before_each = {}, int max_frames = 10000) {
    // An event pushed by run n is dispatched in the frame stepped right after it.
    first_frame = static_cast<int>(h.world.time().frame) + 1;
    // The default of 10000 frames is about 166 s at 1/60 s each, well past the 60 s of patience,
    // so a stuck plan gives up before the loop runs out.
    for (int n = 0; n < max_frames && !plan.idle() && !plan.gave_up(); ++n) {
      // Comes before the plan's run, so a change made for frame n is already seen by run n. The
      // exact frame numbers the tests expect depend on this order.
      if (before_each) before_each(n);
      plan.run(h.world);
      h.step();
    }
  }
  // Builds the list afresh from the trace on each call. Call it after play(), which sets the
  // first_frame that the frame numbers are counted from.
  std::vector<Touch> touches() const {
    std::vector<Touch> out;
    for (const engine::TraceEvent& e : h.events("input"))
      out.push_back({e.text("type"), {static_cast<float>(e.number("x")), static_cast<float>(e.number("y"))},
                     static_cast<int>(e.frame) - first_frame});
    return out;
  }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
  FingerPlan plan;
  int clicks = 0;
  int first_frame = 0;
};

// Allows half a pixel of rounding on each axis; the event's type is printed with a failed position
// to tell which touch was off.
void expect_at(const Touch& t, const std::string& type, Vec2 at) {
  EXPECT_EQ(t.type, type);
  EXPECT_NEAR(t.at.x, at.x, 0.5) << type;
  EXPECT_NEAR(t.at.y, at.y, 0.5) << type;
}

TEST_F(GesturesTest, TapGoesDownAndUpOnTheNamedObjectOnFollowingFrames) {
  players::tap(plan, players::centre_of("Play"));
  play();
  const auto t = touches();
  ASSERT_EQ(t.size(), 2u);
  expect_at(t[0], "down", screen_of({100, 100}));
  expect_at(t[1], "up", screen_of({100, 100}));
  // The up must come one frame after the down, neither in the same frame nor later, and the pair
  // must make exactly one click on the button.
  EXPECT_EQ(t[1].frame, t[0].frame + 1);
  EXPECT_EQ(clicks, 1);
}

struct HoldCase {
  const char* name;
  double seconds;
  // The seconds in frames plus one: 0.5 s is 30 frames and gives 31, 2 s is 120 and gives 121, and
  // no time at all still leaves the finger down for 1.
  int frames_down;  // at 1/60 s a frame
};

class HoldTest : public GesturesTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, StaysDownForItsSeconds) {
  players::hold(plan, players::centre_of("Play"), GetParam().seconds);
  play();
  const auto t = touches();
  ASSERT_EQ(t.size(), 2u);
  expect_at(t[0], "down", screen_of({100, 100}));
  EXPECT_EQ(t[1].type, "up");
  EXPECT_EQ(t[1].frame - t[0].frame, GetParam().frames_down);
}

INSTANTIATE_TEST_SUITE_P(Seconds, HoldTest,
                         ::testing::Values(HoldCase{"NoTimeIsAFrame", 0, 1}, HoldCase{"HalfASecond", 0.5, 31},
                                           HoldCase{"TwoSeconds", 2, 121}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GesturesTest, HoldUntilWaitsForTheConditionThenLingers) {
  bool full = false;
  players::hold(plan, players::centre_of("Play"), 0.1, [&full](engine::World&) { return full; }, "the bar to fill");
  // The condition first holds in run 30. The 0.1 s of lingering is 6 frames, so the finger goes up
  // in run 36, counted from the start of the plan and not from the down.
  play([&full](int frame) { full = frame >= 30; });
  const auto t = touches();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].type, "down");
  EXPECT_EQ(t[1].type, "up");
  EXPECT_EQ(t[1].frame, 30 + 6) << "up 0.1 s after the condition held";
}

TEST_F(GesturesTest, DragSlidesFromOneNamedObjectToTheOtherInItsTime) {
  players::drag(plan, players::centre_of("Left"), players::centre_of("Right"), 0.5);
  play();
  const auto t = touches();
  ASSERT_GE(t.size(), 4u);
  expect_at(t.front(), "down", screen_of({-400, 0}));
  // The last event is the up, so the one before it is the final move, which must already have
  // reached the target.
  expect_at(t[t.size() - 2], "move", screen_of({400, 0}));
  expect_at(t.back(), "up", screen_of({400, 0}));
  EXPECT_EQ(t[t.size() - 2].frame - t.front().frame, 31) << "a frame to begin, then half a second of sliding";
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    EXPECT_EQ(t[i].type, "move");
    // The small slack lets two events in a row share a position, but fails on a step back to the
    // left.
    EXPECT_GT(t[i].at.x, t[i - 1].at.x - 0.01f) << "always rightwards";
    EXPECT_NEAR(t[i].at.y, 540, 0.5);
  }
}

TEST_F(GesturesTest, CarryBringsAPointOfTheHeldToolOntoTheTarget) {
  // The finger holds the tool 50 pixels right of the point that must land on the target.
  players::press(plan, players::pixel(screen_of({-350, 0})));
  // The finger keeps its distance from the carried point. It is pressed at canvas x -350, 50 right
  // of "Left" at -400, so to bring that point to "Right" at 400 it must end at 450, which is
  // screen x 1410.
  players::carry(plan, players::centre_of("Left"), players::centre_of("Right"), 0.25);
  players::release(plan);
  play();
  EXPECT_NEAR(touches().back().at.x, screen_of({450, 0}).x, 0.5);
}

TEST_F(GesturesTest, SlideAlongPassesThroughEveryLegInTurn) {
  // pixel() takes screen coordinates, so this is not the centre of "Play", which lies at canvas
  // {100, 100} and screen (1060, 440).
  players::press(plan, players::pixel({100, 100}));
  players::slide_along(plan, {{players::pixel({200, 100}), 0.1}, {players::pixel({200, 300}), 0.2},
                              {players::centre_of("Play"), 0}});
  players::release(plan);
  play();
  // Keeps just the moves that changed the position, dropping those where the finger rested.
  std::vector<Vec2> ends;
  const auto t = touches();
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i].type == "move" && (t[i - 1].at.x != t[i].at.x || t[i - 1].at.y != t[i].at.y)) ends.push_back(t[i].at);
  ASSERT_FALSE(ends.empty());
  bool passed_first = false, passed_second = false;
  for (Vec2 p : ends) {
    passed_first = passed_first || (std::abs(p.x - 200) < 0.5f && std::abs(p.y - 100) < 0.5f);
    // Counts only once the first corner has been passed, so reaching the corners in the wrong
    // order fails.
    passed_second = passed_second || (passed_first && std::abs(p.x - 200) < 0.5f && std::abs(p.y - 300) < 0.5f);
  }
  EXPECT_TRUE(passed_first && passed_second);
  expect_at(t.back(), "up", screen_of({100, 100}));
}

// Each gesture ends on a frame of its own; a slide of no seconds jumps on the frame it begins.
TEST_F(GesturesTest, ASlideOfNoSecondsJumpsOnItsFirstFrame) {
  players::press(plan, players::centre_of("Left"));
  players::slide_along(plan, {{players::centre_of("Right"), 0}});
  players::release(plan);
  play();
  const auto t = touches();
  // A slide of no seconds makes a single move, with no points in between.
  ASSERT_EQ(t.size(), 3u);
  expect_at(t[0], "down", screen_of({-400, 0}));
  expect_at(t[1], "move", screen_of({400, 0}));
  expect_at(t[2], "up", screen_of({400, 0}));
  EXPECT_EQ(t[1].frame, t[0].frame + 1);
  EXPECT_EQ(t[2].frame, t[1].frame + 1);
}

TEST_F(GesturesTest, RowsAcrossCoverTheAreaBothWaysBeyondItsSides) {
  // Nothing is played here: the legs are read directly. Each row takes two, a quick one of 0.06 s
  // to the row's start and a sweep of 0.3 s across it. With rows 50 apart, the sweeps run from x
  // 50 to 350, 50 beyond each side of the area, and the last row at 225 lies below its bottom edge
  // at 200.
  const auto legs = players::rows_across({{100, 100}, {300, 200}}, 50, 0.06, 0.3, false);
  ASSERT_EQ(legs.size(), 6u) << "rows at 125, 175 and 225";
  engine::World& w = h.world;
  EXPECT_NEAR(legs[0].to(w).x, 50, 0.01);
  EXPECT_NEAR(legs[1].to(w).x, 350, 0.01);
  EXPECT_NEAR(legs[2].to(w).x, 350, 0.01) << "the next row starts where the last ended";
  // The second row is swept back from right to left.
  EXPECT_NEAR(legs[3].to(w).x, 50, 0.01);
  EXPECT_NEAR(legs[5].to(w).y, 225, 0.01);
  EXPECT_DOUBLE_EQ(legs[0].seconds, 0.06);
  EXPECT_DOUBLE_EQ(legs[1].seconds, 0.3);
  const auto shifted = players::rows_across({{100, 100}, {300, 200}}, 50, 0.06, 0.3, true);
  // The first row moves from 125 to 150, half of the 50 between rows.
  EXPECT_NEAR(shifted[0].to(w).y, 150, 0.01) << "half a row lower";
}

TEST_F(GesturesTest, RubSwingsEitherSideOfTheObjectUntilItIsGone) {
  players::press(plan, players::centre_of("Right"));
  // Queued as a step so that rub() is called while the plan runs, between the press and the
  // release. ref("Right") is looked up at that moment too, so the step has to come before run 60,
  // when the object is destroyed.
  plan.then([this](engine::World& w, FingerPlan& p) { players::rub(w, p, ref("Right"), {100, 0}, 0.1); });
  players::release(plan);
  play([this](int frame) {
    if (frame == 60) h.world.destroy(*h.world.find("Right"));
  });
  const Vec2 middle = screen_of({400, 0});
  int right_turns = 0, left_turns = 0;
  for (const Touch& t : touches()) {
    // "Right" is at screen x 1360, so the swings of 100 stay within 1260 and 1460, give or take
    // half a pixel.
    EXPECT_GE(t.at.x, middle.x - 100.5f);
    EXPECT_LE(t.at.x, middle.x + 100.5f);
    // Adds 1 for a touch within half a pixel of the right end of the swing, and the next line does
    // the same for the left end.
    right_turns += std::abs(t.at.x - (middle.x + 100)) < 0.5f;
    left_turns += std::abs(t.at.x - (middle.x - 100)) < 0.5f;
  }
  EXPECT_GE(right_turns, 4);
  EXPECT_GE(left_turns, 4);
  EXPECT_EQ(touches().back().type, "up");
  EXPECT_LT(touches().back().frame, 60 + 30) << "the rubbing stops once the object is gone";
  EXPECT_FALSE(plan.gave_up());
}

TEST_F(GesturesTest, WaitUntilShownHoldsTheNextGestureBack) {
  players::wait_until_shown(plan, "Canvas/Hidden", "the hidden one");
  players::tap(plan, players::centre_of("Canvas/Hidden"));
  play([this](int frame) {
    if (frame == 45) h.world.find("Canvas/Hidden")->set_active(true);
  });
  const auto t = touches();
  ASSERT_EQ(t.size(), 2u);
  // The object is shown just before run 45, and the wait ends and the tap goes down within that
  // same run.
  EXPECT_EQ(t[0].frame, 45);
  expect_at(t[0], "down", screen_of({0, -300}));
}

TEST_F(GesturesTest, WaitUntilGoneWaitsForTheObjectToHide) {
  players::wait_until_gone(plan, "Play", "the button to go");
  // A bare pixel needs no object, so the tap can go down although "Play" is hidden by then.
  players::tap(plan, players::pixel({10, 10}));
  play([this](int frame) {
    if (frame == 20) h.world.find("Play")->set_active(false);
  });
  ASSERT_FALSE(touches().empty());
  EXPECT_EQ(touches()[0].frame, 20);
}

struct WaitAtMostCase {
  const char* name;
  int holds_from;  // the run from which the condition holds (never: -1)
  int tapped_at;   // the run whose tap goes down
};

class WaitAtMostTest : public GesturesTest, public ::testing::WithParamInterface<WaitAtMostCase> {};

TEST_P(WaitAtMostTest, EndsWhenTheConditionHoldsOrItsTimeIsUpWithoutGivingUp) {
  bool holds = false;
  players::wait_at_most(plan, 1, [&holds](engine::World&) { return holds; });
  players::tap(plan, players::centre_of("Play"));
  const int from = GetParam().holds_from;
  // Without the check for a negative number, -1 would make the condition hold from the first run
  // instead of never.
  play([&holds, from](int frame) { holds = from >= 0 && frame >= from; });
  EXPECT_FALSE(plan.gave_up());
  ASSERT_FALSE(touches().empty());
  // With no condition met, the wait of 1 s lasts 60 frames and the tap goes down in run 60.
  EXPECT_EQ(touches()[0].frame, GetParam().tapped_at);
  EXPECT_EQ(clicks, 1);
  // Running out of time is a normal end for this wait, so it must not log the error a stuck step
  // does.
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, WaitAtMostTest,
                         ::testing::Values(WaitAtMostCase{"WhenTheConditionHolds", 20, 20},
                                           WaitAtMostCase{"WhenItsSecondsArePast", -1, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StuckCase {
  const char* name;
  // Queues the step that gets stuck. It is handed the world as well because repeat_until() and
  // rub() need it.
  std::function<void(engine::World&, FingerPlan&)> plan;
  const char* says;
};

class StuckTest : public GesturesTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckTest, GivesUpAfterItsPatienceWithOneLineSayingWhat) {
  GetParam().plan(h.world, plan);
  players::tap(plan, players::centre_of("Play"));
  play();
  EXPECT_TRUE(plan.gave_up());
  EXPECT_TRUE(plan.idle()) << "the steps left are dropped";
  // The tap queued after the stuck step would click "Play" if it were played.
  EXPECT_EQ(clicks, 0) << "nothing after the stuck step runs";
  ASSERT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged(std::string("autoplay: gave up after 60 s waiting for ") + GetParam().says)) << h.log.back().text;
  // A wait gives up on the frame its patience runs out; a repeat at the first check after that.
  EXPECT_GE(h.world.time().game_time, FingerPlan::kPatience - 1e-6);
  // The slack covers a repeat whose round of 0.5 s is under way when the patience runs out, as it
  // has to finish before the next check.
  EXPECT_LT(h.world.time().game_time, FingerPlan::kPatience + 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StuckTest,
    ::testing::Values(
        StuckCase{"ObjectNeverShown", [](engine::World&,
                                         FingerPlan& p) { players::wait_until_shown(p, "Canvas/Hidden", "the hidden one"); },
                  "the hidden one"},
        StuckCase{"ObjectNeverGone", [](engine::World&,
                                        FingerPlan& p) { players::wait_until_gone(p, "Left", "the left one to go"); },
                  "the left one to go"},
        StuckCase{"ConditionNeverHolds",
                  [](engine::World&, FingerPlan& p) {
                    players::wait_until(p, [](engine::World&) { return false; }, "a miracle");
                  },
                  "a miracle"},
        StuckCase{"HoldNeverFilled",
                  [](engine::World&, FingerPlan& p) {
                    players::hold(p, players::centre_of("Left"), 0.1, [](engine::World&) { return false; },
                                  "the bar to fill");
                  },
                  "the bar to fill"},
        StuckCase{"RepeatNeverDone",
                  [](engine::World& w, FingerPlan& p) {
                    players::repeat_until(
                        w, p, [](engine::World&) { return false; }, "the dirt to go",
                        [](engine::World&, FingerPlan& each, int) { players::wait(each, 0.5); });
                  },
                  "the dirt to go"},
        StuckCase{"RubbedObjectNeverGoes",
                  [](engine::World& w, FingerPlan& p) {
                    // No text is passed here, so the words expected in the error come from rub()
                    // itself and include the object's name.
                    players::rub(w, p, w.find("Right")->ref(), {50, 0}, 0.1);
                  },
                  "Right to be rubbed away"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GesturesTest, RepeatChecksBeforeEveryRoundAndNumbersThem) {
  std::vector<int> rounds;
  int checks = 0;
  players::repeat_until(
      h.world, plan, [&checks](engine::World&) { return ++checks > 3; }, "three rounds",
      [&rounds](engine::World&, FingerPlan& p, int n) {
        rounds.push_back(n);
        players::wait(p, 0.1);
      });
  play();
  EXPECT_EQ(rounds, (std::vector<int>{0, 1, 2}));
  // Three checks fail and let rounds 0, 1 and 2 run; the fourth passes and ends the repeat. The
  // exact count also shows that the condition is not asked again during the 0.1 s a round lasts.
  EXPECT_EQ(checks, 4);
  EXPECT_FALSE(plan.gave_up());
}

}  // namespace
