// With the sound setting off ("Volume" 1) the Level 1 scene stays silent, also the
// sounds it plays by itself when something is shown: the press display, the photo
// click of the finishing show and the Next button's chime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/SoundSetting.h"
#include "level1/KeyChain.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_service.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/recording_audio_backend.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;

// The start-up records, then Level 1 with design 0 on pouch 0, every sound recorded.
struct Level1Sounds : testing_support::Harness {
  explicit Level1Sounds(int volume) {
    auto backend = std::make_unique<fx::RecordingAudioBackend>();
    recording = backend.get();
    world.service<fx::AudioService>().set_backend(std::move(backend));
    world.preferences().set_int(sound_setting::kKey, volume);
    content::register_scenes(world);
    world.load_scene_now(0);
    step();
    engine::instance_of<GameManager>(world)->PouchNumber = 0;
    engine::instance_of<GameManager>(world)->LevelNumber = 0;
    world.load_scene(scene_names::kLevel1);
    step(3);
  }
  LeftMenuButtons& menu() { return *engine::instance_of<LeftMenuButtons>(world); }
  GameObject& press_display() { return *menu().Tools.at(5)->child(0).get<KeyChain>()->Progress; }

  // The keychain lands (its press display comes up), then the level ends and the
  // finishing show runs to the Next button.
  void show_the_scenes_own_sounds() {
    press_display().set_active(true);
    step();
    menu().CurrentButton = 7;
    menu().EnableButton();
    menu().ButtonClick();
    run_for(7);
  }
  // The sources that sounded: a play while not muted, or an unmute.
  std::vector<fx::SourceId> heard() const {
    std::vector<fx::SourceId> out;
    for (const fx::AudioCall& call : recording->calls()) {
      const bool sounds = call.kind == fx::AudioCallKind::set_muted
                              ? !call.muted
                              : (call.kind == fx::AudioCallKind::play || call.kind == fx::AudioCallKind::play_once) &&
                                    !call.muted;
      if (sounds) out.push_back(call.source);
    }
    return out;
  }
  bool heard(const GameObject& o) const {
    const fx::SourceId id = o.get<fx::AudioSource>()->source_id();
    for (fx::SourceId s : heard())
      if (s == id) return true;
    return false;
  }

  fx::RecordingAudioBackend* recording = nullptr;
};

TEST(Level1SoundOff, TheSoundsTheSceneAddsAreHeardOnlyWithTheSoundOn) {
  for (int volume : {sound_setting::kOn, sound_setting::kOff}) {
    Level1Sounds s(volume);
    s.show_the_scenes_own_sounds();
    const bool on = volume == sound_setting::kOn;
    EXPECT_EQ(s.heard(s.press_display()), on) << "press display, Volume " << volume;
    EXPECT_EQ(s.heard(*s.menu().Capture), on) << "photo click, Volume " << volume;
    EXPECT_EQ(s.heard(*s.menu().Next), on) << "Next chime, Volume " << volume;
    if (!on) {
      EXPECT_TRUE(s.heard().empty()) << "nothing at all is heard with the sound off";
    }
  }
}

}  // namespace
