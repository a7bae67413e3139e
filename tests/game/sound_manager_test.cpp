/*
 * Runs a SoundManager against a recording audio backend and checks its cues, its single instance
 * and its stored mute setting. The fixture's start() stores a preference if asked, creates the
 * manager, runs a frame and then clears the audio record, so tests see just the calls they cause.
 * The preference "Volume" works as a mute flag: 1 silences both of the manager's sources and 0
 * lets them sound.
 */
#include <gtest/gtest.h>

#include "game/SoundManager.h"
#include "tests/game/game_world.h"

using fx::AudioCallKind;
using testing_support::GameWorld;

namespace {

struct SoundManagerTest : ::testing::Test {
  // A negative stored_volume leaves the preference unset, as on a first run. The value has to be
  // written before the manager is added, because it is applied when the manager starts.
  SoundManager& start(int stored_volume = -1) {
    if (stored_volume >= 0) h.world.preferences().set_int("Volume", stored_volume);
    auto& manager = testing_support::add_sound_manager(h.world);
    h.step();
    h.audio->clear();
    return manager;
  }
  fx::AudioSource& cue_source(SoundManager& m) const { return *m.object().get<fx::AudioSource>(); }
  fx::AudioSource& second_source(SoundManager& m) const { return *m.object().child(0).get<fx::AudioSource>(); }
  GameWorld h;
};

TEST_F(SoundManagerTest, PlaySoundPlaysTheClipOnceOnTheCueSourceAndTracesTheCue) {
  auto& manager = start();
  manager.PlaySound(6);
  manager.PlaySound(0);
  ASSERT_EQ(h.audio->calls().size(), 2u);
  const fx::AudioCall& first = h.audio->calls()[0];
  EXPECT_EQ(first.kind, AudioCallKind::play_once);
  EXPECT_EQ(first.clip, manager.SoundClips[6]);
  EXPECT_EQ(first.source, cue_source(manager).source_id());
  EXPECT_EQ(h.cues(), (std::vector<std::int64_t>{6, 0}));
  EXPECT_TRUE(h.events("audio").empty());
}

TEST_F(SoundManagerTest, ACueOutsideTheClipsCostsOneErrorAndNothingPlays) {
  auto& manager = start();
  // The call is guarded so that the failure ends up in the log as one error. No cue is traced
  // either, so the index is checked before anything is recorded.
  h.world.guarded(&manager, "test", [&] { manager.PlaySound(8); });
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("SoundClips index 8"));
  EXPECT_TRUE(h.audio->calls().empty());
  EXPECT_TRUE(h.cues().empty());
}

TEST_F(SoundManagerTest, TheFirstManagerWinsAndLaterCopiesRemoveThemselves) {
  auto& manager = start();
  auto& copy = testing_support::add_sound_manager(h.world, "SoundManager2");
  // A handle is kept because the copy removes itself during the next frame, after which the
  // reference to it must not be used.
  const engine::ObjectRef copy_object = copy.object().ref();
  h.step();
  EXPECT_EQ(engine::instance_of<SoundManager>(h.world).get(), &manager);
  EXPECT_FALSE(copy_object);
  EXPECT_TRUE(manager.object().is_persistent());
}

// One stored value, whether it mutes the sources, and what the preference holds once the manager
// has started.
struct SettingCase {
  int stored;
  bool muted;
  int stored_after;
};

class StoredSetting : public SoundManagerTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(StoredSetting, IsReappliedWhenTheManagerFirstStarts) {
  auto& manager = start(GetParam().stored);
  EXPECT_EQ(cue_source(manager).mute, GetParam().muted);
  EXPECT_EQ(second_source(manager).mute, GetParam().muted);
  EXPECT_EQ(h.world.preferences().get_int("Volume"), GetParam().stored_after);
}

// Only 1 mutes. An unset value reads back as 0, and an unknown value such as 7 is treated as sound
// on and replaced by 0.
INSTANTIATE_TEST_SUITE_P(Values, StoredSetting,
                         ::testing::Values(SettingCase{-1, false, 0}, SettingCase{0, false, 0}, SettingCase{1, true, 1},
                                           SettingCase{7, false, 0}));

TEST_F(SoundManagerTest, SoundOffStoresSavesAndMutesBothSources) {
  auto& manager = start();
  // Start-up may already have saved preferences, so the test counts from here and expects exactly
  // one more save.
  const auto saves_before = h.events("pref_save").size();
  manager.SoundOff(true);
  EXPECT_EQ(h.world.preferences().get_int("Volume"), 1);
  EXPECT_EQ(h.events("pref_save").size(), saves_before + 1);
  EXPECT_TRUE(cue_source(manager).mute);
  EXPECT_TRUE(second_source(manager).mute);
  EXPECT_TRUE(h.logged("True"));
  manager.SoundOff(false);
  EXPECT_EQ(h.world.preferences().get_int("Volume"), 0);
  EXPECT_FALSE(cue_source(manager).mute);
  EXPECT_FALSE(second_source(manager).mute);
  EXPECT_TRUE(h.logged("False"));
}

TEST_F(SoundManagerTest, CuesPlayedWhileMutedRunOnSilently) {
  auto& manager = start(1);
  manager.PlaySound(3);
  // Muting does not suppress the call: the clip is still started, marked as muted, and the cue is
  // still traced.
  ASSERT_EQ(h.audio->calls().size(), 1u);
  EXPECT_TRUE(h.audio->calls()[0].muted);
  EXPECT_EQ(h.cues(), std::vector<std::int64_t>{3});
}

}  // namespace
