/*
 * Plays clips on SDL2_mixer channels, loading each file when first asked for and keeping it until
 * the backend is destroyed. Two records tie sources to channels: a voice lists the channels its
 * source started, with their volumes, and channel_owner_ names the source each channel was last
 * given to. Channels end by themselves and are reused, so stopping and muting first check that a
 * channel is still owned and playing.
 */
#include "platform/desktop/sdl/mixer_audio_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr fx::SourceId kNobody = 0;

// Maps 0 to 1 onto 0 to MIX_MAX_VOLUME, which is 128, so 0.5 gives 64; volumes outside that range
// are clamped.
int mixer_volume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string sounds_root, engine::Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warning(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log.warning(std::string("The audio device cannot be opened (") + Mix_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(sounds_root), log));
}

MixerAudioBackend::MixerAudioBackend(std::string sounds_root, engine::Log& log)
    : root_(std::move(sounds_root)), log_(log), channel_owner_(kChannels, kNobody) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback on every channel ends before the chunks it reads are freed, and the chunks are freed
  // while the mixer is still open.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& asset) {
  auto it = chunks_.find(asset);
  if (it != chunks_.end()) return it->second.get();
  // A file that failed once is not tried again, so its error is logged a single time.
  if (missing_.count(asset)) return nullptr;
  Mix_Chunk* loaded = Mix_LoadWAV((root_ + "/" + asset).c_str());
  if (!loaded) {
    missing_.insert(asset);
    log_.error("Sound '" + asset + "' cannot be played (" + Mix_GetError() + ")");
    return nullptr;
  }
  return chunks_.emplace(asset, std::unique_ptr<Mix_Chunk, ChunkCloser>(loaded)).first->second.get();
}

bool MixerAudioBackend::owns(fx::SourceId source, int channel) const {
  return channel >= 0 && channel < static_cast<int>(channel_owner_.size()) &&
         channel_owner_[static_cast<std::size_t>(channel)] == source && Mix_Playing(channel);
}

void MixerAudioBackend::start(const fx::AudioClip& clip, fx::SourceId source, int loops, float volume, bool muted) {
  Voice& voice = voices_[source];
  Mix_Chunk* sound = clip.empty() ? nullptr : chunk(clip.asset);
  if (!sound) return;
  // Channel -1 asks for any free one. When all are busy the call returns -1 and the clip is
  // dropped.
  const int channel = Mix_PlayChannel(-1, sound, loops);
  if (channel < 0 || channel >= static_cast<int>(channel_owner_.size())) return;
  // The channel may have sounded for another source before; it is this one's now.
  for (auto& [id, other] : voices_) other.channels.erase(channel);
  channel_owner_[static_cast<std::size_t>(channel)] = source;
  // The unmuted volume is kept even when starting muted, so unmuting can restore it.
  voice.channels[channel] = volume;
  // Set on each start, because a mixer channel keeps the volume its previous sound had.
  Mix_Volume(channel, mixer_volume(volume, muted));
}

void MixerAudioBackend::play(const fx::AudioClip& clip, fx::SourceId source, bool loop, float volume, bool muted) {
  // A new main clip replaces everything the source has sounding, including clips played once over
  // the old one.
  stop(source);
  // To the mixer, -1 loops means repeat until halted and 0 means play through once.
  start(clip, source, loop ? -1 : 0, volume, muted);
}

void MixerAudioBackend::play_once(const fx::AudioClip& clip, fx::SourceId source, float volume, bool muted) {
  start(clip, source, 0, volume, muted);
}

void MixerAudioBackend::stop(fx::SourceId source) {
  auto it = voices_.find(source);
  if (it == voices_.end()) return;
  for (const auto& [channel, volume] : it->second.channels)
    if (owns(source, channel)) Mix_HaltChannel(channel);
  it->second.channels.clear();
}

void MixerAudioBackend::set_muted(fx::SourceId source, bool muted) {
  Voice& voice = voices_[source];
  for (const auto& [channel, volume] : voice.channels)
    if (owns(source, channel)) Mix_Volume(channel, mixer_volume(volume, muted));
}

std::vector<int> MixerAudioBackend::sounding_channels(fx::SourceId source) const {
  std::vector<int> out;
  auto it = voices_.find(source);
  if (it == voices_.end()) return out;
  for (const auto& [channel, volume] : it->second.channels)
    if (owns(source, channel)) out.push_back(channel);
  return out;
}

}  // namespace desktop
