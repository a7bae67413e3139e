/*
 * Checks how the mixer backend gives SDL_mixer channels to numbered sources, mutes them and
 * reports a lost file. The fixture writes a generated tone into a temporary folder and opens the
 * backend on SDL's dummy driver, so a machine without a sound card can run the tests. The tests
 * start sounds, then read the outcome from the sounding channels, the channel volume or the
 * harness log.
 */
#include "platform/desktop/sdl/mixer_audio_backend.h"

#include <cstdint>
#include <cstdlib>

#include "tests/platform/desktop/desktop_fixture.h"

namespace {

using desktop::MixerAudioBackend;

// A mono 16-bit WAV of a quiet tone, `seconds` long.
std::string wav(double seconds) {
  const int rate = 22050;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string out;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header counts as 36, so 5 seconds
  // make 110250 frames and 36 + 220500 = 220536.
  put32(36 + frames * 2);
  out += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out += "data";
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) put16(static_cast<std::uint16_t>((i % 50) * 40));
  return out;
}

class MixerAudioBackendTest : public ::testing::Test {
 protected:
  // The driver must be chosen before open(), and a failed ASSERT here keeps the test body from
  // using a null mixer.
  void SetUp() override {
    // The dummy driver mixes in real time without any sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder.write("long.wav", wav(5));
    mixer = MixerAudioBackend::open(folder.path().string(), h.world.log());
    ASSERT_TRUE(mixer) << "no audio device";
  }

  testing_support::Harness h;
  desktop_testing::TempFolder folder;
  // Declared after the harness and the folder, so it is destroyed before the log and the files it
  // was opened with.
  std::unique_ptr<MixerAudioBackend> mixer;
  const fx::AudioClip clip{"long.wav", 5};
};

TEST_F(MixerAudioBackendTest, PlayReplacesAndPlayOnceMixesOver) {
  mixer->play(clip, 1, true, 1, false);
  EXPECT_EQ(mixer->sounding_channels(1).size(), 1u);
  mixer->play(clip, 1, false, 1, false);
  EXPECT_EQ(mixer->sounding_channels(1).size(), 1u) << "a new play replaces the old one";
  mixer->play_once(clip, 1, 1, false);
  EXPECT_EQ(mixer->sounding_channels(1).size(), 2u);
  EXPECT_TRUE(mixer->sounding_channels(2).empty()) << "sources have voices of their own";
}

TEST_F(MixerAudioBackendTest, StopSilencesOnlyItsSource) {
  mixer->play(clip, 1, true, 1, false);
  mixer->play_once(clip, 1, 1, false);
  mixer->play(clip, 2, true, 1, false);
  mixer->stop(1);
  EXPECT_TRUE(mixer->sounding_channels(1).empty());
  EXPECT_EQ(mixer->sounding_channels(2).size(), 1u);
}

TEST_F(MixerAudioBackendTest, MuteTurnsTheVolumeDownButKeepsPlaying) {
  mixer->play(clip, 1, true, 0.5f, true);
  ASSERT_EQ(mixer->sounding_channels(1).size(), 1u);
  const int channel = mixer->sounding_channels(1)[0];
  // Passing -1 reads the channel's volume without changing it.
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  mixer->set_muted(1, false);
  // The 0.5 given to play() outlives the mute: 128 / 2 = 64.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  mixer->set_muted(1, true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_EQ(mixer->sounding_channels(1).size(), 1u);
}

TEST_F(MixerAudioBackendTest, MissingSoundIsReportedOnceAndPlaysNothing) {
  const fx::AudioClip lost{"lost.wav", 1};
  mixer->play(lost, 1, false, 1, false);
  mixer->play_once(lost, 1, 1, false);
  EXPECT_TRUE(mixer->sounding_channels(1).empty());
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("lost.wav"));
}

}  // namespace
