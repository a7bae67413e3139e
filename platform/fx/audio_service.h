// Holds the world's audio backend (silent until the front end sets a real one):
// world.service<fx::AudioService>().set_backend(...).
#pragma once

#include <memory>

#include "platform/fx/audio_backend.h"

namespace engine {
class World;
}

namespace fx {

class AudioService {
 public:
  explicit AudioService(engine::World& world);
  // A null backend puts the silent one back.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace fx
