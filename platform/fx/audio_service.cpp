/*
 * Starts with the silent backend and swaps it on request, keeping backend_ non-null because
 * backend() dereferences it unchecked.
 */
#include "platform/fx/audio_service.h"

#include "platform/fx/silent_audio_backend.h"

namespace fx {

AudioService::AudioService(engine::World&) : backend_(std::make_unique<SilentAudioBackend>()) {}

void AudioService::set_backend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

}  // namespace fx
