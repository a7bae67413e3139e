// A test world for the game's behaviours: the harness plus the two persistent
// records every scene change and cue relies on (game state and sound manager),
// with a recording audio backend.
#pragma once

#include <memory>
#include <string>

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "platform/fx/audio_service.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/recording_audio_backend.h"
#include "tests/support/harness.h"

namespace testing_support {

inline SoundManager& add_sound_manager(engine::World& world, const std::string& name = "SoundManager") {
  engine::GameObject& object = world.create_object(name);
  object.add<fx::AudioSource>().traced = false;
  world.create_object("Music", &object).add<fx::AudioSource>();
  auto& manager = object.add<SoundManager>();
  for (int i = 0; i < 8; ++i) manager.SoundClips.push_back({"cue" + std::to_string(i) + ".wav", 0.2});
  return manager;
}

struct GameWorld : Harness {
  GameWorld() {
    auto backend = std::make_unique<fx::RecordingAudioBackend>();
    audio = backend.get();
    world.service<fx::AudioService>().set_backend(std::move(backend));
  }
  // Makes the records as a start-up scene would, and lets them start.
  void add_records() {
    world.create_object("GameManager").add<GameManager>();
    add_sound_manager(world);
    step();
  }
  std::vector<std::int64_t> cues() const {
    std::vector<std::int64_t> out;
    for (const auto& e : events("sound")) out.push_back(static_cast<std::int64_t>(e.number("cue")));
    return out;
  }

  fx::RecordingAudioBackend* audio = nullptr;
};

}  // namespace testing_support
