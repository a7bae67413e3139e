// A test world for the Level 2 tools: the game world's records (game state with
// the player's pouch, sound manager) and recording audio, the interstitial overlay
// with a count of its requests, and a recording ad provider when a test needs one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/ads/recording_provider.h"
#include "tests/game/game_world.h"
#include "tests/support/tool_bench.h"

namespace level2_testing {

using testing_support::add_audio;
using testing_support::add_step_button;
using testing_support::add_tweens;
using testing_support::playing;

// Counts how often its object has been shown.
struct ShowCounter : engine::Component {
  int shown = 0;
  void on_enabled() override { ++shown; }
};

struct Level2World : testing_support::GameWorld {
  // The records as the start-up scenes leave them, with the chosen pouch.
  GameManager& add_records(int pouch = 0) {
    world.build([&] {
      record = &world.create_object("GameManager").add<GameManager>();
      record->PouchNumber = pouch;
      testing_support::add_sound_manager(world);
    });
    step();
    trace.clear();
    log.clear();
    return *record;
  }
  // Inside a build: the interstitial overlay; it registers when it first starts.
  void add_overlay() {
    overlay = std::make_unique<testing_support::InterstitialOverlay>(*this);
    requests = &overlay->canvas->add<ShowCounter>();
  }
  int interstitials() const { return requests ? requests->shown : 0; }
  // Inside a build: a provider that keeps the reward callbacks it is given.
  testing_support::RecordingProvider& add_provider() {
    provider = &object("Ads").add<testing_support::RecordingProvider>();
    return *provider;
  }
  GameManager& state() const { return *record; }

  void finger(engine::FingerAction action, engine::Vec2 at) {
    world.input().push({action, at});
    step();
  }
  std::vector<std::string> audio_actions(const engine::GameObject& object) const {
    std::vector<std::string> out;
    for (const auto& e : events("audio"))
      if (e.text("object") == object.path()) out.push_back(e.text("action"));
    return out;
  }

  GameManager* record = nullptr;
  std::unique_ptr<testing_support::InterstitialOverlay> overlay;
  ShowCounter* requests = nullptr;
  testing_support::RecordingProvider* provider = nullptr;
};

}  // namespace level2_testing
