/*
 * Checks that an AudioSource tells its backend what to sound, keeps track of how long it is
 * playing, and writes trace lines about it. The main fixture puts a RecordingAudioBackend into the
 * world's AudioService, so a test can drive a source, step the harness and compare three views:
 * the recorded calls, is_playing and the "audio" events. The AudioServiceTest cases use a bare
 * harness instead and cover the silent backend that is in place by default.
 */
#include "platform/fx/audio_source.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/fx/audio_service.h"
#include "platform/fx/recording_audio_backend.h"
#include "platform/fx/silent_audio_backend.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using fx::AudioCall;
using fx::AudioCallKind;
using fx::AudioClip;
using fx::AudioSource;
using testing_support::Harness;

// The second value is the length in seconds, which sets the step counts in the tests: at 60 steps
// a second, 0.5 s is 30 steps and 0.25 s is 15.
const AudioClip kGlue{"glue.ogg", 0.5};
const AudioClip kDrop{"drop.ogg", 0.25};

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<fx::RecordingAudioBackend>();
    // The raw pointer is taken before ownership moves to the service. It is good only as long as
    // the service keeps this backend, so tests of this fixture must not set another.
    recording = backend.get();
    h.world.service<fx::AudioService>().set_backend(std::move(backend));
    source.clip = kGlue;
  }
  // Also checks that each event names the GlueGun by its path, so it does not suit a test in which
  // another source leaves audio lines.
  std::vector<std::string> actions() const {
    std::vector<std::string> out;
    for (const auto& e : h.events("audio")) {
      EXPECT_EQ(e.text("object"), "Tools/GlueGun");
      out.push_back(e.text("action"));
    }
    return out;
  }
  // Needs at least one recorded call, since back() on an empty container is undefined.
  const AudioCall& last_call() const { return recording->calls().back(); }

  // The order of these members matters: the objects are made in the harness's world, so it has to
  // be initialised before them, and each object before whatever is added to it.
  Harness h;
  fx::RecordingAudioBackend* recording = nullptr;
  GameObject& tools = h.object("Tools");
  GameObject& gun = h.object("GlueGun", &tools);
  AudioSource& source = gun.add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaySendsTheClipToItsVoiceAndIsPlayingForTheClipsLength) {
  source.volume = 0.6f;
  source.play();
  ASSERT_EQ(recording->calls().size(), 1u);
  EXPECT_EQ(last_call(), (AudioCall{AudioCallKind::play, source.source_id(), kGlue, false, 0.6f, false}));
  EXPECT_TRUE(source.is_playing());
  h.step(29);
  EXPECT_TRUE(source.is_playing());
  h.step();
  EXPECT_FALSE(source.is_playing()) << "a 0.5 s clip has run out after 30 frames";
  EXPECT_EQ(actions(), (std::vector<std::string>{"play"}));
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
  source.loop = true;
  source.play();
  EXPECT_TRUE(last_call().loop);
  // Ten seconds, twenty times the length of the clip.
  h.step(600);
  EXPECT_TRUE(source.is_playing());
  source.stop();
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(last_call().kind, AudioCallKind::stop);
  EXPECT_EQ(last_call().source, source.source_id());
  EXPECT_EQ(actions(), (std::vector<std::string>{"play", "stop"}));
}

TEST_F(AudioSourceTest, MuteKeepsThePlaySilentlyRunningAndTracesOnlyChanges) {
  source.loop = true;
  source.play();
  source.set_mute(true);
  // A mute change carries only the source and the new state; clip, loop and volume stay at their
  // empty values.
  EXPECT_EQ(last_call(), (AudioCall{AudioCallKind::set_muted, source.source_id(), {}, false, 0, true}));
  EXPECT_TRUE(source.is_playing()) << "muted, it keeps playing silently";
  const std::size_t calls = recording->calls().size();
  source.set_mute(true);
  EXPECT_EQ(recording->calls().size(), calls) << "muting a muted source changes nothing";
  source.set_mute(false);
  EXPECT_FALSE(last_call().muted);
  EXPECT_EQ(actions(), (std::vector<std::string>{"play", "mute", "unmute"}));
}

TEST_F(AudioSourceTest, MuteSetUpByContentGoesWithEveryPlay) {
  // Writing the field, unlike calling set_mute, sends no call and traces nothing by itself; the
  // mute goes out with the next play.
  source.mute = true;
  source.play();
  EXPECT_TRUE(last_call().muted);
  source.play_once(kDrop);
  EXPECT_TRUE(last_call().muted);
  EXPECT_EQ(actions(), (std::vector<std::string>{"play", "play"})) << "content's mute is no change";
}

TEST_F(AudioSourceTest, PlayOnceMixesOverAndCountsAsPlaying) {
  source.play_once(kDrop);
  EXPECT_EQ(last_call(), (AudioCall{AudioCallKind::play_once, source.source_id(), kDrop, false, 1, false}));
  EXPECT_TRUE(source.is_playing());
  h.step(14);
  EXPECT_TRUE(source.is_playing());
  h.step();
  EXPECT_FALSE(source.is_playing());
  // A clip played once is traced with the same action as a main clip.
  EXPECT_EQ(actions(), (std::vector<std::string>{"play"}));
}

TEST_F(AudioSourceTest, PlayingOnceDoesNotShortenTheMainClip) {
  source.play();
  source.play_once(kDrop);
  // After 20 steps the drop, 15 steps long, is over and the glue clip, 30 steps long, is not. If
  // the later play simply replaced the end time, this would fail.
  h.step(20);
  EXPECT_TRUE(source.is_playing()) << "the drop is over, the glue clip is not";
  h.step(10);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, StopEndsClipsPlayedOnceToo) {
  source.play_once(kDrop);
  source.stop();
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, HidingTheObjectStopsWhatIsSounding) {
  source.loop = true;
  source.play();
  // The parent is hidden and the gun's own flag is left alone, so the source has to react to a
  // change further up.
  tools.set_active(false);
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(last_call().kind, AudioCallKind::stop);
  EXPECT_EQ(actions(), (std::vector<std::string>{"play", "stop"}));
  tools.set_active(true);
  EXPECT_FALSE(source.is_playing()) << "showing it again does not resume the sound";
}

TEST_F(AudioSourceTest, HidingASilentSourceTracesNothing) {
  tools.set_active(false);
  EXPECT_TRUE(recording->calls().empty());
  EXPECT_TRUE(actions().empty());
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWhenShown) {
  GameObject& air = h.object("AirGun", &tools);
  // The object is hidden before the source is added, so clip, loop and play_on_enable are all set
  // by the time it is first shown.
  air.set_active(false);
  auto& blower = air.add<AudioSource>();
  blower.clip = kGlue;
  blower.loop = true;
  blower.play_on_enable = true;
  EXPECT_FALSE(blower.is_playing());
  air.set_active(true);
  EXPECT_TRUE(blower.is_playing());
  EXPECT_EQ(last_call().source, blower.source_id());
}

struct RefusedCase {
  const char* name;
  bool hidden;
  bool has_clip;
  const char* warning;
};

class AudioSourceRefusalTest : public AudioSourceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AudioSourceRefusalTest, PlayThatCannotHappenIsAWarningAndNoSound) {
  if (GetParam().hidden) gun.set_active(false);
  if (!GetParam().has_clip) source.clip = {};
  source.play();
  // In the hidden case both calls have a clip, so hiding is the only reason to refuse; in the
  // other case neither has one. Each call has to give its own warning, hence the two counted
  // below.
  source.play_once(GetParam().has_clip ? kDrop : AudioClip{});
  EXPECT_TRUE(recording->calls().empty());
  EXPECT_FALSE(source.is_playing());
  EXPECT_TRUE(actions().empty());
  EXPECT_EQ(h.count_log(engine::LogLevel::warning), 2);
  EXPECT_TRUE(h.logged(GetParam().warning));
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceRefusalTest,
                         ::testing::Values(RefusedCase{"Hidden", true, true, "while it is disabled or hidden"},
                                           RefusedCase{"NoClip", false, false, "has no clip"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A play's line says whether it is heard: the source's mute at the time of the
// play, whether content set it up or it was changed since.
struct HeardCase {
  const char* name;
  bool content_mute;
  int mute_changes;  // set_mute calls, alternating from the content's mute
  bool once;         // play_once rather than play
  bool muted;
};

class AudioPlayLineTest : public AudioSourceTest, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(AudioPlayLineTest, APlaySaysWhetherItIsMuted) {
  const HeardCase& c = GetParam();
  source.mute = c.content_mute;
  // Each call flips the current state, so an odd number of changes ends on the opposite of the
  // content's value: false changed three times gives true.
  for (int i = 0; i < c.mute_changes; ++i) source.set_mute(!source.mute);
  if (c.once)
    source.play_once(kDrop);
  else
    source.play();
  const std::vector<engine::TraceEvent> lines = h.events("audio");
  ASSERT_FALSE(lines.empty());
  // Mute changes made before the play trace lines of their own, so the play is the last line and
  // not the first.
  const engine::TraceEvent& play = lines.back();
  ASSERT_EQ(play.text("action"), "play");
  const engine::TraceValue* muted = play.field("muted");
  ASSERT_NE(muted, nullptr) << "a play line says whether it is heard";
  // Checked first because std::get would throw if the value were held as another type.
  ASSERT_TRUE(std::holds_alternative<bool>(*muted));
  EXPECT_EQ(std::get<bool>(*muted), c.muted);
  EXPECT_EQ(play.text("object"), "Tools/GlueGun");
  EXPECT_EQ(play.fields.size(), 3u) << "object, action and muted";
  EXPECT_EQ(last_call().muted, c.muted) << "the trace says what the backend was told";
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioPlayLineTest,
                         ::testing::Values(HeardCase{"Heard", false, 0, false, false},
                                           HeardCase{"HeardOnce", false, 0, true, false},
                                           HeardCase{"MutedByContent", true, 0, false, true},
                                           HeardCase{"MutedByContentOnce", true, 0, true, true},
                                           HeardCase{"MutedSince", false, 1, true, true},
                                           HeardCase{"UnmutedSince", true, 1, false, false},
                                           HeardCase{"MutedAgain", false, 3, false, true}),
                         testing_support::CaseName{});

TEST_F(AudioSourceTest, UntracedSourcePlaysWithoutAudioLines) {
  source.traced = false;
  source.play();
  source.set_mute(true);
  source.stop();
  // The play, the mute and the stop all reach the backend: traced silences the trace lines, not
  // the source.
  EXPECT_EQ(recording->calls().size(), 3u);
  EXPECT_TRUE(actions().empty());
}

TEST_F(AudioSourceTest, SourcesHaveTheirOwnVoices) {
  auto& other = h.object("Brush").add<AudioSource>();
  EXPECT_NE(other.source_id(), source.source_id());
}

TEST_F(AudioSourceTest, PlayingUsesGameTime) {
  h.world.set_time_scale(0.5);
  source.play();
  // At half speed a step advances game time by half as much, so the 0.5 s clip lasts 60 steps
  // instead of 30.
  h.step(59);
  EXPECT_TRUE(source.is_playing());
  h.step();
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, CopyOfASoundingSourceStartsSilent) {
  source.loop = true;
  source.play();
  GameObject& copy = h.world.instantiate(gun, &tools);
  auto* copied = copy.get<AudioSource>();
  ASSERT_NE(copied, nullptr);
  // The settings are copied and the running playback is not, even though the original is looping
  // at this moment.
  EXPECT_FALSE(copied->is_playing());
  EXPECT_EQ(copied->clip, kGlue);
  EXPECT_TRUE(copied->loop);
}

TEST(AudioServiceTest, BackendIsSilentUntilOneIsSetAndANullPutsSilenceBack) {
  Harness h;
  auto& service = h.world.service<fx::AudioService>();
  // Casting the address gives null for a backend of another type, where casting the reference
  // would throw.
  EXPECT_NE(dynamic_cast<fx::SilentAudioBackend*>(&service.backend()), nullptr);
  service.set_backend(std::make_unique<fx::RecordingAudioBackend>());
  EXPECT_NE(dynamic_cast<fx::RecordingAudioBackend*>(&service.backend()), nullptr);
  service.set_backend(nullptr);
  EXPECT_NE(dynamic_cast<fx::SilentAudioBackend*>(&service.backend()), nullptr);
}

TEST(AudioServiceTest, SourcesPlayOnTheSilentBackendHeadless) {
  Harness h;
  auto& source = h.object("Pump").add<AudioSource>();
  source.clip = kDrop;
  source.play();
  // The source counts as playing and leaves its trace line even though the backend sounds nothing,
  // so code that waits for a clip to end also works headless.
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(h.events("audio").size(), 1u);
}

}  // namespace
