// The trace says whether each sound of the scenes is heard: with the sound
// setting off every "audio" play line of Level 1, from start-up to its finishing
// show, says "muted": true; with it on, the scene's own sounds say false.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/GameManager.h"
#include "game/SoundSetting.h"
#include "level1/LeftMenuButtons.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

struct VolumeCase {
  const char* name;
  int volume;
  bool muted;
};

class AudioHeardTrace : public ::testing::TestWithParam<VolumeCase>, public testing_support::Player {};

TEST_P(AudioHeardTrace, EveryPlayLineSaysWhetherItIsHeard) {
  const VolumeCase& c = GetParam();
  world.preferences().set_int(sound_setting::kKey, c.volume);
  start_to_menu();
  engine::instance_of<GameManager>(world)->PouchNumber = 0;
  world.load_scene_now(world.scenes().index_of(scene_names::kLevel1));
  run_for(3.1);  // the opening interstitial
  // The level ends: its finishing show plays the photo click and the Next chime.
  LeftMenuButtons& menu = *engine::instance_of<LeftMenuButtons>(world);
  menu.CurrentButton = 7;
  menu.EnableButton();
  menu.ButtonClick();
  run_for(7);
  int plays = 0;
  for (const engine::TraceEvent& e : events("audio")) {
    if (e.text("action") != "play") continue;
    ++plays;
    const engine::TraceValue* muted = e.field("muted");
    ASSERT_NE(muted, nullptr) << e.text("object");
    ASSERT_TRUE(std::holds_alternative<bool>(*muted)) << e.text("object");
    EXPECT_EQ(std::get<bool>(*muted), c.muted) << e.text("object");
  }
  EXPECT_GE(plays, 2) << "the photo click and the Next chime at least";
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioHeardTrace,
                         ::testing::Values(VolumeCase{"SoundOn", sound_setting::kOn, false},
                                           VolumeCase{"SoundOff", sound_setting::kOff, true}),
                         testing_support::CaseName{});

}  // namespace
