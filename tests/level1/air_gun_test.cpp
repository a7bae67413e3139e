/*
 * Presses, holds and releases the drier and checks what follows: lights, air, sound and a bar that
 * fills only while it is held. A full bar asks for the interstitial, and a second later the drier
 * loses its drag script, the tick appears and the step menu becomes clickable. DrierBench builds
 * the scene, and its press() and release() each run one step so that the effects can be read at
 * once.
 */
#include "level1/AirGun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "tests/level1/drier_parts.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

using level1_testing::light;

// The drier as the brush leaves it, with the interstitial overlay and the step menu.
struct DrierBench : level1_testing::DrierParts {
  explicit DrierBench(int volume = 0) {
    h.add_records();
    // Stored before the scene is built, because the drier's mute state at the start already
    // depends on it.
    h.world.preferences().set_int("Volume", volume);
    h.world.build([&] {
      overlay = level1_testing::add_overlay(h.world);
      m = level1_testing::add_step_menu(h.world);
      static_cast<level1_testing::DrierParts&>(*this) = level1_testing::add_drier(h);
    });
    h.step();
    // Drops what the start-up recorded, so later checks see only what a test caused.
    h.trace.clear();
  }
  void press() {
    gun->on_press({});
    h.step();
  }
  void release() {
    gun->on_release({});
    h.step();
  }
  void hold(double seconds) {
    gun->on_press({});
    h.run_for(seconds);
    release();
  }
  bool muted() const { return drier->get<fx::AudioSource>()->mute; }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  level1_testing::Overlay overlay;
};

TEST(AirGun, HeldItBlowsLightsUpAndShowsItsProgressReleasedItRests) {
  DrierBench b;
  b.press();
  EXPECT_TRUE(b.info->active_self());
  EXPECT_TRUE(playing(*b.button, "Close"));
  EXPECT_TRUE(b.air->is_playing());
  EXPECT_EQ(b.circle->sprite, light("circle-on"));
  EXPECT_EQ(b.line->sprite, light("line-on"));
  b.release();
  EXPECT_TRUE(playing(*b.button, "Open"));
  EXPECT_FALSE(b.air->is_playing());
  EXPECT_EQ(b.circle->sprite, light("circle-off"));
  EXPECT_EQ(b.line->sprite, light("line-off"));
  EXPECT_TRUE(b.info->active_self()) << "the display stays";
}

TEST(AirGun, TheBarFillsAtATenthASecondWhileHeldAndPausesWhileNot) {
  DrierBench b;
  b.hold(4);
  // 4 seconds at 0.1 a second give 0.4, with one step's fill as the margin.
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f);
  b.h.run_for(2);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f);
  b.gun->on_press({});
  // From about 0.4, 6 seconds would fill the bar; stopping two steps short leaves it just below 1.
  b.h.run_for(6 - 2 * kDt);
  EXPECT_LT(b.slider->value(), 1);
  const int more = b.h.step_until([&] { return b.slider->value() >= 1; }, 5);
  EXPECT_GE(more, 1);
  EXPECT_LE(more, 3);
}

TEST(AirGun, AFullBarAsksForTheInterstitialAndASecondLaterFixesTheDrierAndReportsOnce) {
  DrierBench b;
  b.slider->set_value(1);
  b.press();
  EXPECT_EQ(b.overlay.requests(), 1);
  EXPECT_TRUE(playing(*b.info, "Close"));
  // press() has already run the step that made the request, so this ends one step before the
  // second is up.
  b.h.run_for(1 - kDt);
  EXPECT_EQ(b.m.clickable(), 0);
  EXPECT_NE(b.drier->get<MyDragScript>(), nullptr);
  b.h.step();
  EXPECT_EQ(b.m.clickable(), 3);
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_TRUE(playing(*b.drier, "Close"));
  EXPECT_EQ(b.drier->get<MyDragScript>(), nullptr);
  b.h.run_for(4);
  EXPECT_EQ(b.overlay.requests(), 1) << "held on the full bar, the drier asks only once";
}

TEST(AirGun, ItsSoundIsHeardOnlyWhileHeldAndNeverWithTheSoundOff) {
  struct Case {
    int volume;
    std::vector<std::string> actions;  // press, release, press again
    std::vector<bool> muted;           // after start, press, release, second press
  };
  // With Volume 1 the release and the second press add no mute or unmute, only another play.
  for (const Case& c : {Case{0, {"play", "mute", "play", "unmute"}, {false, false, true, false}},
                        Case{1, {"play", "play"}, {true, true, true, true}}}) {
    DrierBench b(c.volume);
    std::vector<bool> muted{b.muted()};
    b.press();
    muted.push_back(b.muted());
    b.release();
    muted.push_back(b.muted());
    b.press();
    muted.push_back(b.muted());
    EXPECT_EQ(muted, c.muted) << c.volume;
    std::vector<std::string> actions = b.h.audio_actions(*b.drier);
    EXPECT_EQ(actions, c.actions) << c.volume;
  }
}

}  // namespace
