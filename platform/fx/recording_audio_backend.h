// A backend that writes down every call it gets, for tests of sound behaviour.
#pragma once

#include <vector>

#include "platform/fx/audio_backend.h"

namespace fx {

enum class AudioCallKind { play, play_once, stop, set_muted };

struct AudioCall {
  AudioCallKind kind = AudioCallKind::play;
  SourceId source = 0;
  AudioClip clip;     // play, play_once
  bool loop = false;  // play
  float volume = 0;   // play, play_once
  bool muted = false;
  bool operator==(const AudioCall&) const = default;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  void play(const AudioClip& clip, SourceId source, bool loop, float volume, bool muted) override;
  void play_once(const AudioClip& clip, SourceId source, float volume, bool muted) override;
  void stop(SourceId source) override;
  void set_muted(SourceId source, bool muted) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<AudioCall> calls_;
};

}  // namespace fx
