// The headless backend: sources keep their state and timing, nothing is heard.
#pragma once

#include "platform/fx/audio_backend.h"

namespace fx {

class SilentAudioBackend : public AudioBackend {
 public:
  void play(const AudioClip&, SourceId, bool, float, bool) override {}
  void play_once(const AudioClip&, SourceId, float, bool) override {}
  void stop(SourceId) override {}
  void set_muted(SourceId, bool) override {}
};

}  // namespace fx
