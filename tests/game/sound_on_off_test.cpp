/*
 * Puts a sound button into a small world and checks that its picture, the sound manager's muting
 * and the stored Volume setting change together. Volume runs backwards: 0 means sound on and 1
 * means muted. Each test calls toggle() to build the button before shown() looks it up by name.
 */
#include <gtest/gtest.h>

#include "game/SoundOnOff.h"
#include "tests/game/game_world.h"

using testing_support::GameWorld;

namespace {

const ui::Sprite kOn{"menu/sound_on.svg", {120, 120}};
const ui::Sprite kOff{"menu/sound_off.svg", {120, 120}};

struct SoundOnOffTest : ::testing::Test {
  SoundOnOff& toggle() {
    h.add_records();
    auto& button = h.object("SoundButton");
    auto& image = button.add<ui::Image>();
    auto& toggle = button.add<SoundOnOff>();
    // Sprites and image are set before h.step(), so the button's first step already has them to
    // show.
    toggle.Button = {kOn, kOff};
    toggle.Sound = image.self<ui::Image>();
    h.step();
    return toggle;
  }
  const ui::Sprite& shown() const { return h.world.find("SoundButton")->get<ui::Image>()->sprite; }
  bool manager_muted() { return engine::instance_of<SoundManager>(h.world)->object().get<fx::AudioSource>()->mute; }
  GameWorld h;
};

TEST_F(SoundOnOffTest, AFirstStartShowsSoundOnAndEachPressFlipsTheSetting) {
  auto& t = toggle();
  EXPECT_EQ(shown(), kOn);
  EXPECT_FALSE(manager_muted());
  EXPECT_TRUE(t.val);
  t.Sounds();
  EXPECT_EQ(h.world.preferences().get_int("Volume"), 1);
  EXPECT_TRUE(manager_muted());
  EXPECT_TRUE(engine::instance_of<SoundManager>(h.world)->object().child(0).get<fx::AudioSource>()->mute);
  EXPECT_EQ(shown(), kOff);
  t.Sounds();
  EXPECT_EQ(h.world.preferences().get_int("Volume"), 0);
  EXPECT_FALSE(manager_muted());
  EXPECT_EQ(shown(), kOn);
}

TEST_F(SoundOnOffTest, AStoredSoundOffIsShownAndTheNextPressTurnsSoundOn) {
  // Stored before toggle() builds the button, so that its first picture comes from this value.
  h.world.preferences().set_int("Volume", 1);
  auto& t = toggle();
  EXPECT_EQ(shown(), kOff);
  EXPECT_TRUE(manager_muted());
  EXPECT_FALSE(t.val);
  t.Sounds();
  EXPECT_EQ(h.world.preferences().get_int("Volume"), 0);
  EXPECT_EQ(shown(), kOn);
}

}  // namespace
