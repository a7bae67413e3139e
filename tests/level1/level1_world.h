// A test world for the Level 1 tools: the harness with a recording audio backend,
// the persistent records every tool relies on (game state with the player's pouch
// and design, sound manager), and builders for the parts many tests touch: tween
// components and the step controller with the least it needs to take reports.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ads/adsManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/animator.h"
#include "platform/fx/audio_service.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/recording_audio_backend.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/support/harness.h"
#include "tests/support/tool_bench.h"

// Failure messages name a sprite by its art file.
namespace ui {
inline void PrintTo(const Sprite& sprite, std::ostream* out) {
  *out << (sprite.empty() ? std::string("no sprite") : sprite.asset);
}
}  // namespace ui

namespace level1_testing {

using testing_support::add_audio;
using testing_support::add_tweens;
using testing_support::playing;

// The step controller's menu: seven step buttons and the Done button under
// child 0 of child 0 of the menu (the column that plays "Key" and "Sticker").
struct StepMenu {
  LeftMenuButtons* controller = nullptr;
  engine::GameObject* menu = nullptr;
  engine::GameObject* column = nullptr;
  std::vector<engine::GameObject*> buttons;
  engine::GameObject* done = nullptr;
  fx::ParticleSystem* sparkles = nullptr;

  // The one clickable button: its step, 7 for Done, -1 for none, -2 for several.
  int clickable() const {
    int found = -1;
    for (int k = 0; k <= 7; ++k) {
      const engine::GameObject& b = k < 7 ? *buttons[static_cast<std::size_t>(k)] : *done;
      if (!b.get<ui::Button>()->enabled()) continue;
      found = found == -1 ? k : -2;
    }
    return found;
  }
  bool hint_on(int step) const {
    return buttons[static_cast<std::size_t>(step)]->child(1).get<fx::Animator>()->enabled();
  }
  bool marker_shown(int step) const {
    return buttons[static_cast<std::size_t>(step)]->child(0).active_self();
  }
};

using testing_support::add_step_button;

// Call inside a build; the caller fills the controller's other fields as needed.
inline StepMenu add_step_menu(engine::World& world) {
  StepMenu m;
  m.menu = &world.create_object("LeftMenu");
  add_tweens(*m.menu, {"Open", "Close"});
  engine::GameObject& frame = world.create_object("Frame", m.menu);
  m.column = &world.create_object("Buttons", &frame);
  add_tweens(*m.column, {"Key", "Sticker"});
  const char* names[] = {"Wash", "Towel", "Brush", "Glue", "Cut", "KeyChain", "Sticker"};
  for (const char* name : names) m.buttons.push_back(&add_step_button(world, name, *m.column));
  m.done = &add_step_button(world, "Done", *m.column);
  // The Done button waits, faded and switched off, until the last step is done.
  m.done->get<ui::Image>()->color = {1, 1, 1, 0.5f};
  m.done->get<ui::Button>()->set_enabled(false);
  add_tweens(*m.done, {"Done"});
  engine::GameObject& sparkles = world.create_object("Sparkles", m.menu);
  m.sparkles = &sparkles.add<fx::ParticleSystem>();
  m.controller = &m.menu->add<LeftMenuButtons>();
  for (engine::GameObject* b : m.buttons) m.controller->Buttons.push_back(b->ref());
  m.controller->DoneButton = m.done->ref();
  m.controller->Particles.push_back(m.sparkles->self<fx::ParticleSystem>());
  return m;
}

// Counts how often its object has been shown.
struct ShowCounter : engine::Component {
  int shown = 0;
  void on_enabled() override { ++shown; }
};

// The interstitial overlay as the start-up scenes leave it (it registers when it
// first starts, so step once after the build). Each request shows it for 3 s.
struct Overlay {
  engine::GameObject* canvas = nullptr;
  ShowCounter* counter = nullptr;
  int requests() const { return counter->shown; }
};

inline Overlay add_overlay(engine::World& world) {
  engine::GameObject& root = world.create_object("AdsManager");
  Overlay overlay;
  overlay.canvas = &world.create_object("Canvas", &root);
  overlay.counter = &overlay.canvas->add<ShowCounter>();
  engine::GameObject& ads = world.create_object("Ads", &root);
  overlay.canvas->set_active(false);
  ads.set_active(false);
  auto& manager = root.add<adsManager>();
  manager.canvasObject = overlay.canvas->ref();
  manager.adsObject = ads.ref();
  return overlay;
}

struct Level1World : testing_support::Harness {
  Level1World() {
    auto backend = std::make_unique<fx::RecordingAudioBackend>();
    audio = backend.get();
    world.service<fx::AudioService>().set_backend(std::move(backend));
  }

  // The game state record and the sound manager, as the start-up scenes leave them.
  GameManager& add_records(int pouch = 0, int design = 0) {
    GameManager* record = nullptr;
    world.build([&] {
      record = &world.create_object("GameManager").add<GameManager>();
      record->PouchNumber = pouch;
      record->LevelNumber = design;
      engine::GameObject& sound = world.create_object("SoundManager");
      sound.add<fx::AudioSource>().traced = false;
      world.create_object("Music", &sound).add<fx::AudioSource>();
      auto& manager = sound.add<SoundManager>();
      for (int i = 0; i < 8; ++i) manager.SoundClips.push_back({"cue" + std::to_string(i) + ".wav", 0.2});
    });
    step();
    trace.clear();
    log.clear();
    return *record;
  }

  std::vector<std::int64_t> cues() const {
    std::vector<std::int64_t> out;
    for (const auto& e : events("sound")) out.push_back(static_cast<std::int64_t>(e.number("cue")));
    return out;
  }
  // The traced actions of the audio source on `object`: "play", "stop", "mute", "unmute".
  std::vector<std::string> audio_actions(const engine::GameObject& object) const {
    std::vector<std::string> out;
    for (const auto& e : events("audio"))
      if (e.text("object") == object.path()) out.push_back(e.text("action"));
    return out;
  }
  std::string last_audio_action(const engine::GameObject& object) const {
    const std::vector<std::string> actions = audio_actions(object);
    return actions.empty() ? std::string() : actions.back();
  }
  // Steps until `done` holds, at most `limit` frames; the frames it took.
  template <class Done>
  int step_until(Done&& done, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      step();
      if (done()) return n;
    }
    return -1;
  }

  fx::RecordingAudioBackend* audio = nullptr;
};

}  // namespace level1_testing
