// The drier of both levels' drying step, run over each level's drier.
#include "game/DrierTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "tests/game/cleaning_levels.h"

using engine::GameObject;
using cleaning_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// Gives a 40 by 40 sprite named after its argument, circle-on.svg for "circle-on". The bench wires
// such sprites into the drier and the tests build them afresh to compare, so a name must be spelt
// alike in both places.
ui::Sprite light(const std::string& name) { return {name + ".svg", {40, 40}}; }

// The drier as the brush leaves it: with its air sound, drag behaviour and tweens,
// the air stream, two lights, the push button, the hidden progress display (whose
// child 0 has the slider) and, where the level has one, the tick.
template <class Level>
struct DrierBench {
  // The records go in before the build, so the sound setting is already in place when the drier
  // starts.
  explicit DrierBench(bool sound_off = false) {
    h.add_records(sound_off);
    h.world.build([&] {
      h.add_level();
      drier = &h.object("Drier");
      cleaning_testing::add_audio(*drier, "air.wav", true);
      drier->add<MyDragScript>();
      cleaning_testing::add_tweens(*drier, {"Close"});
      air = &part<fx::ParticleSystem>("Air", drier);
      circle = &part<ui::Image>("Circle", drier);
      line = &part<ui::Image>("Line", drier);
      button = &h.object("Button", drier);
      cleaning_testing::add_tweens(*button, {"Open", "Close"});
      info = &h.object("ProgressInfo");
      cleaning_testing::add_tweens(*info, {"Close"});
      slider = &part<ui::Slider>("Slider", info);
      info->set_active(false);
      // The tick is made for both levels but wired only where kDrierShowsATick holds, so one
      // expectation serves both: in the other level it has to stay hidden.
      tick = &h.object("DryTick");
      tick->set_active(false);
      gun = &drier->add<typename Level::Drier>();
      gun->Air = air->self<fx::ParticleSystem>();
      gun->Circle = circle->self<ui::Image>();
      gun->Line = line->self<ui::Image>();
      gun->Button = button->ref();
      gun->OnLight = {light("circle-on"), light("line-on")};
      gun->OffLight = {light("circle-off"), light("line-off")};
      gun->ProgressInfo = info->ref();
      if constexpr (Level::kDrierShowsATick) gun->Tick = tick->ref();
    });
    // This step lets the built behaviours start. The trace is emptied after it, so what a test
    // reads there begins with its own first press.
    h.step();
    h.trace.clear();
  }
  template <class Part>
  Part& part(const std::string& name, GameObject* parent) {
    GameObject& object = h.object(name, parent);
    return object.add<Part>();
  }
  void press() {
    gun->on_press({});
    h.step();
  }
  void release() {
    gun->on_release({});
    h.step();
  }
  // Calls on_press directly, since press() would add a step of its own: the drier is held for just
  // the given time, and release() then runs one more step after letting go.
  void hold(double seconds) {
    gun->on_press({});
    h.run_for(seconds);
    release();
  }
  bool muted() const { return drier->get<fx::AudioSource>()->mute; }
  // Finishing the drying removes the drag script from the drier, so a null lookup means that it
  // can no longer be dragged.
  bool movable() const { return drier->get<MyDragScript>() != nullptr; }

  cleaning_testing::CleaningWorld<Level> h;
  GameObject *drier = nullptr, *button = nullptr, *info = nullptr, *tick = nullptr;
  fx::ParticleSystem* air = nullptr;
  ui::Image *circle = nullptr, *line = nullptr;
  ui::Slider* slider = nullptr;
  typename Level::Drier* gun = nullptr;
};

// Level 2's drier shows whether its completion has started; Level 1's keeps it to itself.
template <class Drier>
::testing::AssertionResult completion_started(const Drier& gun) {
  // Settled at compile time for each drier type. A done that is still true means the completion
  // has not started; where done cannot be reached the check passes without testing anything, and
  // the other expectations have to carry that level.
  if constexpr (requires { gun.done; }) {
    if (gun.done) return ::testing::AssertionFailure() << "done is still true";
  }
  return ::testing::AssertionSuccess();
}

template <class Level>
class DrierTool : public ::testing::Test {};
// Each test below runs once per level, with the level as TypeParam, and builds its own bench, so
// nothing carries over between runs.
TYPED_TEST_SUITE(DrierTool, cleaning_testing::Levels, cleaning_testing::LevelName);

TYPED_TEST(DrierTool, HeldItBlowsLightsUpAndShowsItsProgressReleasedItRestsKeepingTheProgress) {
  DrierBench<TypeParam> b;
  b.press();
  EXPECT_TRUE(b.info->active_self());
  EXPECT_TRUE(playing(*b.button, "Close"));
  EXPECT_TRUE(b.air->is_playing());
  EXPECT_EQ(b.circle->sprite, light("circle-on"));
  EXPECT_EQ(b.line->sprite, light("line-on"));
  // Four seconds at a tenth a second give 0.4; the extra step inside press() is well within the
  // tolerance of 0.01.
  b.h.run_for(4.0);
  b.release();
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.01f);
  EXPECT_TRUE(playing(*b.button, "Open"));
  EXPECT_FALSE(b.air->is_playing());
  EXPECT_EQ(b.circle->sprite, light("circle-off"));
  EXPECT_EQ(b.line->sprite, light("line-off"));
  EXPECT_TRUE(b.info->active_self()) << "the display stays";
  b.h.run_for(2.0);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.01f);
  b.press();
  // One more second takes the bar from 0.4 to 0.5; a press that began afresh would leave it near
  // 0.1.
  b.h.run_for(1.0);
  EXPECT_NEAR(b.slider->value(), 0.5f, 0.01f) << "the next press continues";
}

TYPED_TEST(DrierTool, TheBarFillsAtATenthASecondWhileHeldAndPausesWhileNot) {
  DrierBench<TypeParam> b;
  b.hold(4);
  // The bar may be off by one frame's filling, 0.1 * kDt, with a little added for float rounding.
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f);
  b.h.run_for(2);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f);
  b.gun->on_press({});
  // With the 4 seconds already held this stops two frames short of the 10 that fill the bar, so it
  // must still be below 1 and get there within one to three further steps.
  b.h.run_for(6 - 2 * kDt);
  EXPECT_LT(b.slider->value(), 1);
  const int more = b.h.step_until([&] { return b.slider->value() >= 1; }, 5);
  EXPECT_GE(more, 1);
  EXPECT_LE(more, 3);
}

TYPED_TEST(DrierTool, AFullBarAsksForTheInterstitialAndASecondLaterFixesTheDrierAndReportsOnce) {
  DrierBench<TypeParam> b;
  // Setting the bar to full by hand spares ten seconds of holding; the step in press() then meets
  // it as full.
  b.slider->set_value(1);
  b.press();
  EXPECT_EQ(b.h.interstitials(), 1);
  EXPECT_TRUE(playing(*b.info, "Close"));
  EXPECT_TRUE(completion_started(*b.gun));
  // One frame short of the second nothing may be reported and the drier can still be dragged; the
  // single step after it crosses the line.
  b.h.run_for(1 - kDt);
  EXPECT_TRUE(b.h.reported({}));
  EXPECT_TRUE(b.movable());
  b.h.step();
  EXPECT_TRUE(b.h.reported({3}));
  EXPECT_EQ(b.tick->active_self(), TypeParam::kDrierShowsATick);
  EXPECT_TRUE(playing(*b.drier, "Close"));
  EXPECT_FALSE(b.movable());
  // The drier was never released, so these four seconds are spent holding it on a full bar.
  b.h.run_for(4);
  EXPECT_EQ(b.h.interstitials(), 1) << "held on the full bar, the drier asks only once";
  EXPECT_TRUE(b.h.reported({3}));
}

TYPED_TEST(DrierTool, HeldFromEmptyToFullItAsksForOneInterstitialAndReportsOnceASecondLater) {
  DrierBench<TypeParam> b;
  b.gun->on_press({});
  // Ten seconds fill the bar from empty, and two more frames allow for rounding in the summed
  // steps.
  b.h.run_for(10.0 + 2 * kDt);
  EXPECT_GE(b.slider->value(), 1.0f);
  EXPECT_TRUE(playing(*b.info, "Close"));
  EXPECT_EQ(b.h.interstitials(), 1);
  EXPECT_TRUE(completion_started(*b.gun));
  b.h.run_for(1.0);
  EXPECT_FALSE(b.movable());
  EXPECT_TRUE(playing(*b.drier, "Close"));
  EXPECT_TRUE(b.h.reported({3}));
  b.h.run_for(3.0);
  EXPECT_EQ(b.h.interstitials(), 1) << "holding on acts once";
  EXPECT_TRUE(b.h.reported({3}));
}

TYPED_TEST(DrierTool, ItsSoundIsHeardOnlyWhileHeldAndNeverWithTheSoundOff) {
  struct Case {
    bool sound_off;
    std::vector<std::string> actions;  // press, release, press again
    std::vector<bool> muted;           // after start, press, release, second press
  };
  // With the sound on, the first press only plays, the release mutes, and the second press plays
  // and unmutes. With it off the source stays muted throughout, so the release adds no action.
  for (const Case& c : {Case{false, {"play", "mute", "play", "unmute"}, {false, false, true, false}},
                        Case{true, {"play", "play"}, {true, true, true, true}}}) {
    DrierBench<TypeParam> b(c.sound_off);
    // The first sample is taken before any press, which is why each case lists four mute states
    // for three actions.
    std::vector<bool> muted{b.muted()};
    b.press();
    muted.push_back(b.muted());
    b.release();
    muted.push_back(b.muted());
    b.press();
    muted.push_back(b.muted());
    EXPECT_EQ(muted, c.muted) << "sound off: " << c.sound_off;
    EXPECT_EQ(b.h.audio_actions(*b.drier), c.actions) << "sound off: " << c.sound_off;
  }
}

}  // namespace
