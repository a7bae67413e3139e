/*
 * Appends each call to one list in the order received, without playing anything.
 */
#include "platform/fx/recording_audio_backend.h"

namespace fx {

void RecordingAudioBackend::play(const AudioClip& clip, SourceId source, bool loop, float volume, bool muted) {
  calls_.push_back({AudioCallKind::play, source, clip, loop, volume, muted});
}

void RecordingAudioBackend::play_once(const AudioClip& clip, SourceId source, float volume, bool muted) {
  calls_.push_back({AudioCallKind::play_once, source, clip, false, volume, muted});
}

void RecordingAudioBackend::stop(SourceId source) {
  // The clip, loop, volume and mute given here are fillers that match AudioCall's defaults;
  // comparing two calls with == includes them.
  calls_.push_back({AudioCallKind::stop, source, {}, false, 0, false});
}

void RecordingAudioBackend::set_muted(SourceId source, bool muted) {
  calls_.push_back({AudioCallKind::set_muted, source, {}, false, 0, muted});
}

}  // namespace fx
