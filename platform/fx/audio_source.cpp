/*
 * Drives the source's voice in the audio backend and keeps its own record, in game time, of when
 * the sounds end. A play is checked, sent to the backend, recorded and then traced; is_playing and
 * on_disabled rely on that record, not on the backend.
 */
#include "platform/fx/audio_source.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_service.h"

namespace fx {

void AudioSource::play() {
  if (!can_play(clip, "play")) return;
  backend().play(clip, source_id(), loop, volume, mute);
  run_.looping = loop;
  run_.clip_ends = world().time().game_time + clip.seconds;
  publish_play();
}

void AudioSource::play_once(const AudioClip& once) {
  if (!can_play(once, "play once")) return;
  backend().play_once(once, source_id(), volume, mute);
  // The later end wins: 3 seconds started at 10 last until 13, even if a 1-second clip joins at
  // 11.
  run_.once_ends = std::max(run_.once_ends, world().time().game_time + once.seconds);
  publish_play();
}

void AudioSource::stop() {
  backend().stop(source_id());
  // Clearing the record makes sounding() false at once.
  run_ = Playback();
  publish("stop");
}

void AudioSource::set_mute(bool muted) {
  // Setting the same value again makes no backend call and no trace line.
  if (muted == mute) return;
  mute = muted;
  backend().set_muted(source_id(), mute);
  publish(mute ? "mute" : "unmute");
}

bool AudioSource::is_playing() const { return is_live() && sounding(); }

SourceId AudioSource::source_id() const {
  // Index 3 with revision 1 gives 0x300000001.
  return (static_cast<SourceId>(id().index) << 32) | id().revision;
}

void AudioSource::on_enabled() {
  if (play_on_enable) play();
}

void AudioSource::on_disabled() {
  // A source that is already silent writes no "stop" line when disabled.
  if (sounding()) stop();
}

bool AudioSource::can_play(const AudioClip& sound, const char* what) const {
  if (!is_live()) {
    world().log().warning(std::string("audio source on ") + object().path() + " cannot " + what +
                          " while it is disabled or hidden");
    return false;
  }
  if (sound.empty()) {
    world().log().warning(std::string("audio source on ") + object().path() + " has no clip to " + what);
    return false;
  }
  return true;
}

bool AudioSource::sounding() const {
  // The tolerance is added to the current time, so a sound counts as over just before its recorded
  // end.
  const double now = world().time().game_time + engine::kTimeTolerance;
  return run_.looping || now < run_.clip_ends || now < run_.once_ends;
}

AudioBackend& AudioSource::backend() const { return world().service<AudioService>().backend(); }

void AudioSource::publish(const char* action) const {
  if (traced) world().trace().publish("audio", {{"object", object().path()}, {"action", std::string(action)}});
}

// A muted play still runs its length, so the trace says whether it was heard.
void AudioSource::publish_play() const {
  if (traced)
    world().trace().publish("audio", {{"object", object().path()}, {"action", std::string("play")}, {"muted", mute}});
}

}  // namespace fx
