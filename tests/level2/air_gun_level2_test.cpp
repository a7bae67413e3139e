/*
 * Works an AirGunLevel2 through its press and release handlers and checks the lights, air, sound
 * and progress bar. A press shows the bar and fills it at a tenth a second, and a release pauses
 * it. When the bar is full the gun closes it and asks for an interstitial, and a second later it
 * gives up its drag script and reports step 3. The bench's recorder and overlay keep those reports
 * and requests for counting.
 */
#include "level2/AirGunLevel2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "tests/level2/level2_world.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

ui::Sprite light(const char* name) { return {std::string(name) + ".svg", {10, 10}}; }

// The drying step: the air gun with its lights, push button and progress bar
// (child 0 of the progress display carries the slider, its parent the tweens).
struct DryBench {
  explicit DryBench(bool sound_off = false) {
    h.add_records();
    // Written before the scene is built, so the gun finds the setting in place from its start.
    if (sound_off) h.world.preferences().set_int(sound_setting::kKey, sound_setting::kOff);
    h.world.build([&] {
      h.add_overlay();
      h.add_step_recorder();
      progress = &h.object("ProgressInfo");
      level2_testing::add_tweens(*progress, {"Close"});
      slider = &h.object("Slider", progress).add<ui::Slider>();
      // Hidden at first, so the press has to be what shows it.
      progress->set_active(false);
      push = &h.object("Push");
      level2_testing::add_tweens(*push, {"Open", "Close"});
      gun_object = &h.object("AirGun");
      gun_object->add<MyDragScript>();
      level2_testing::add_tweens(*gun_object, {"Close"});
      level2_testing::add_audio(*gun_object, "air.wav", true);
      air = &h.object("Air", gun_object).add<fx::ParticleSystem>();
      circle = &h.object("Circle", gun_object).add<ui::Image>();
      line = &h.object("Line", gun_object).add<ui::Image>();
      gun = &gun_object->add<AirGunLevel2>();
      gun->Air = air->self<fx::ParticleSystem>();
      gun->Circle = circle->self<ui::Image>();
      gun->Line = line->self<ui::Image>();
      gun->Button = push->ref();
      // In both lists index 0 is for the circle and index 1 for the line.
      gun->OnLight = {light("circle_on"), light("line_on")};
      gun->OffLight = {light("circle_off"), light("line_off")};
      gun->ProgressInfo = progress->ref();
    });
    h.step();
  }
  // The handlers are called directly with an empty event, so the bench needs no canvas or finger.
  // A press lasts until release() is called, however many frames pass.
  void press() { gun->on_press({}); }
  void release() { gun->on_release({}); }

  level2_testing::Level2World h;
  GameObject *progress = nullptr, *push = nullptr, *gun_object = nullptr;
  ui::Slider* slider = nullptr;
  fx::ParticleSystem* air = nullptr;
  ui::Image *circle = nullptr, *line = nullptr;
  AirGunLevel2* gun = nullptr;
};

TEST(AirGunLevel2, APressBlowsAndLightsUpAndAReleaseRestsKeepingTheProgress) {
  DryBench b;
  b.press();
  EXPECT_TRUE(b.progress->active_self());
  EXPECT_TRUE(b.air->is_playing());
  EXPECT_TRUE(playing(*b.push, "Close"));
  EXPECT_EQ(b.circle->sprite, light("circle_on"));
  EXPECT_EQ(b.line->sprite, light("line_on"));
  b.h.run_for(4.0);
  b.release();
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.01f);
  EXPECT_FALSE(b.air->is_playing());
  EXPECT_TRUE(playing(*b.push, "Open"));
  EXPECT_EQ(b.circle->sprite, light("circle_off"));
  // Two idle seconds would add 0.2 if the release had not stopped the filling. The last press then
  // adds 0.1 in one second, from 0.4 to 0.5.
  b.h.run_for(2.0);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.01f);
  b.press();
  b.h.run_for(1.0);
  EXPECT_NEAR(b.slider->value(), 0.5f, 0.01f) << "the next press continues";
}

TEST(AirGunLevel2, AFullBarAsksForOneInterstitialAndOpensTheDecoratingPhaseASecondLater) {
  DryBench b;
  b.press();
  // Filling takes ten seconds; the two extra frames allow for rounding and for the gun to react to
  // the full bar.
  b.h.run_for(10.0 + 2 * kDt);
  EXPECT_GE(b.slider->value(), 1.0f);
  EXPECT_TRUE(playing(*b.progress, "Close"));
  EXPECT_EQ(b.h.interstitials(), 1);
  // The interstitial has been asked for already, but done stays false until the second is over.
  EXPECT_FALSE(b.gun->done);
  b.h.run_for(1.0);
  EXPECT_EQ(b.gun_object->get<MyDragScript>(), nullptr);
  EXPECT_TRUE(playing(*b.gun_object, "Close"));
  EXPECT_EQ(b.h.steps->reports, (std::vector<std::int32_t>{3}));
  // The press is still held here, so the full bar is seen on many more frames and must not set off
  // another request or report.
  b.h.run_for(3.0);
  EXPECT_EQ(b.h.interstitials(), 1) << "holding on acts once";
  EXPECT_EQ(b.h.steps->reports, (std::vector<std::int32_t>{3}));
}

TEST(AirGunLevel2, WithSoundOffThePressIsSilent) {
  for (bool off : {false, true}) {
    DryBench b(off);
    b.press();
    // The press sets mute to match the setting, while the release mutes the source whether sound
    // is on or off.
    EXPECT_EQ(b.gun_object->get<fx::AudioSource>()->mute, off);
    b.release();
    EXPECT_TRUE(b.gun_object->get<fx::AudioSource>()->mute);
  }
}

}  // namespace
