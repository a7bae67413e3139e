// Where sources' sounds go: the desktop's audio device, silence when headless,
// or a recording in tests. Each audio source has its own voice, named by its
// id; the voice's mute is passed with every play and with every change, so a
// backend needs no memory of sources it has not heard from.
#pragma once

#include <cstdint>

#include "platform/fx/audio_clip.h"

namespace fx {

using SourceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Replaces whatever the source's voice plays.
  virtual void play(const AudioClip& clip, SourceId source, bool loop, float volume, bool muted) = 0;
  // Mixes one play of `clip` over what the source plays; stop() and mute reach it too.
  virtual void play_once(const AudioClip& clip, SourceId source, float volume, bool muted) = 0;
  // Stops everything the source plays.
  virtual void stop(SourceId source) = 0;
  // Silences or restores what the source plays; the sounds run on while muted.
  virtual void set_muted(SourceId source, bool muted) = 0;
};

}  // namespace fx
