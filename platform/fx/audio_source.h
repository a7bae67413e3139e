// An audio source on an object: plays its clip (once or looping), plays other
// clips once over it, and can be muted, in which case its sounds run on
// silently. Plays, stops and mute changes go to the trace as "audio" lines; a
// play's line says whether it is muted.
// Hiding the object or disabling the source stops its sounds.
#pragma once

#include "platform/engine/component.h"
#include "platform/fx/audio_backend.h"
#include "platform/fx/audio_clip.h"

namespace fx {

class AudioSource : public engine::Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool play_on_enable = false;
  // The mute set up by content; change it later through set_mute so that what
  // is sounding follows.
  bool mute = false;
  float volume = 1;
  // False for sources whose plays are traced another way (the sound manager's
  // cues are "sound" lines).
  bool traced = true;

  // Plays `clip` from its start, replacing what the source played. Only a live
  // source plays; a source that is not, or has no clip, writes a warning.
  void play();
  // Plays `once` over whatever the source plays.
  void play_once(const AudioClip& once);
  void stop();
  void set_mute(bool muted);
  // True while the source's clip loops, or until the clip or a clip played once
  // has run its length in game time.
  bool is_playing() const;
  SourceId source_id() const;

  void on_enabled() override;
  void on_disabled() override;

 private:
  // What is sounding; a copy of the source (a copied template) starts silent.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) = default;
    bool looping = false;
    double clip_ends = 0;  // game time
    double once_ends = 0;  // game time at which the last clip played once ends
  };

  bool can_play(const AudioClip& sound, const char* what) const;
  bool sounding() const;
  AudioBackend& backend() const;
  void publish(const char* action) const;
  void publish_play() const;

  Playback run_;
};

}  // namespace fx
