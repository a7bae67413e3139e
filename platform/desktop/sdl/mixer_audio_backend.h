// The desktop's audio device through SDL2_mixer: each source's voice is a mixer
// channel for its clip plus one channel for each clip it plays once over it;
// muted voices keep playing at volume 0, so their timing is the same.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/fx/audio_backend.h"

namespace desktop {

class MixerAudioBackend : public fx::AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the audio device; null, with a warning line, when there is none.
  // Clips are files under `sounds_root`.
  static std::unique_ptr<MixerAudioBackend> open(std::string sounds_root, engine::Log& log);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void play(const fx::AudioClip& clip, fx::SourceId source, bool loop, float volume, bool muted) override;
  void play_once(const fx::AudioClip& clip, fx::SourceId source, float volume, bool muted) override;
  void stop(fx::SourceId source) override;
  void set_muted(fx::SourceId source, bool muted) override;

  // The mixer channels sounding for `source` now.
  std::vector<int> sounding_channels(fx::SourceId source) const;

 private:
  struct ChunkCloser {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct Voice {
    std::map<int, float> channels;  // channel -> the volume it was started at
  };

  MixerAudioBackend(std::string sounds_root, engine::Log& log);
  Mix_Chunk* chunk(const std::string& asset);
  void start(const fx::AudioClip& clip, fx::SourceId source, int loops, float volume, bool muted);
  bool owns(fx::SourceId source, int channel) const;

  std::string root_;
  engine::Log& log_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkCloser>> chunks_;
  std::set<std::string> missing_;
  std::map<fx::SourceId, Voice> voices_;
  std::vector<fx::SourceId> channel_owner_;
};

}  // namespace desktop
