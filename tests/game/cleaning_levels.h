// The two levels as the typed suites of the cleaning tools see them: each level's
// four tool classes and what the level adds to the shared tools, and a test world
// with what every tool relies on: the records, recording audio, the interstitial
// overlay with a count of its requests, and the step controller the tools report
// to (in Level 1 the level's real step menu stands behind it).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/SoundSetting.h"
#include "game/StepController.h"
#include "level1/AirGun.h"
#include "level1/Brush.h"
#include "level1/Cleaner.h"
#include "level1/Towel.h"
#include "level2/AirGunLevel2.h"
#include "level2/Level2Brush.h"
#include "level2/Level2Cleaner.h"
#include "level2/Level2Towel.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "tests/ads/interstitial_overlay.h"
#include "tests/game/step_reports.h"
#include "tests/level1/level1_world.h"
#include "tests/support/tool_bench.h"

namespace cleaning_testing {

using testing_support::add_audio;
using testing_support::add_tweens;
using testing_support::playing;

struct Level1 {
  using Cleaner = ::Cleaner;
  using Towel = ::Towel;
  using Brush = ::Brush;
  using Drier = ::AirGun;
  static constexpr const char* kScene = "Level1";
  static fx::AudioClip& spot_clip(Cleaner& cleaner) { return cleaner.Clip; }
  // The towel brings its bar of towel pictures out with it.
  static constexpr bool kTowelShowsItsBar = true;
  static constexpr bool kTowelAsksForAnInterstitial = false;
  // A press puts the brush onto the canvas's plane.
  static constexpr bool kBrushKeepsItsDepth = false;
  static constexpr bool kBrushLogsWhetherItErases = false;
  static constexpr bool kDrierShowsATick = true;
  static constexpr bool kHasStepMenu = true;
};

struct Level2 {
  using Cleaner = Level2Cleaner;
  using Towel = Level2Towel;
  using Brush = Level2Brush;
  using Drier = AirGunLevel2;
  static constexpr const char* kScene = "Level2";
  static fx::AudioClip& spot_clip(Cleaner& cleaner) { return cleaner.clip; }
  // The bottom bar is the step controller's; the towel only closes it.
  static constexpr bool kTowelShowsItsBar = false;
  static constexpr bool kTowelAsksForAnInterstitial = true;
  static constexpr bool kBrushKeepsItsDepth = true;
  static constexpr bool kBrushLogsWhetherItErases = true;
  static constexpr bool kDrierShowsATick = false;
  static constexpr bool kHasStepMenu = false;
};

using Levels = ::testing::Types<Level1, Level2>;

// Names the typed cases after their level.
struct LevelName {
  template <class Level>
  static std::string GetName(int) {
    return Level::kScene;
  }
};

// The count a tool keeps in `i` is `n`, where the level makes the count public
// (Level 2 does; Level 1's tools keep it to themselves).
template <class Tool>
::testing::AssertionResult counts(const Tool& tool, std::int32_t n) {
  if constexpr (requires { tool.i; }) {
    if (tool.i != n) return ::testing::AssertionFailure() << "i is " << tool.i;
  }
  return ::testing::AssertionSuccess();
}

using game_testing::StepReports;

// Level 1's tool world (the harness with recording audio and the records) has
// nothing of Level 1 in it but its name, so it serves both levels here.
template <class Level>
struct CleaningWorld : level1_testing::Level1World {
  // The records as the start-up scenes leave them (pouch 0), with the sound setting.
  void add_records(bool sound_off = false) {
    level1_testing::Level1World::add_records();
    if (sound_off) world.preferences().set_int(sound_setting::kKey, sound_setting::kOff);
  }
  // Inside a build: the interstitial overlay (it registers when it first starts)
  // and the step controller, Level 1's step menu behind it.
  void add_level() {
    overlay = std::make_unique<testing_support::InterstitialOverlay>(*this);
    requests = &overlay->canvas->add<level1_testing::ShowCounter>();
    if constexpr (Level::kHasStepMenu) menu = level1_testing::add_step_menu(world);
    reports = &object("StepReports").add<StepReports>();
    if (menu) reports->behind = menu->controller;
  }

  int interstitials() const { return requests->shown; }
  // The steps reported so far are `steps`; with a step menu, its clickable button
  // is the one of the step reported last (step 0's before any report).
  ::testing::AssertionResult reported(const std::vector<std::int32_t>& steps) const {
    if (reports->steps != steps)
      return ::testing::AssertionFailure() << "reported " << ::testing::PrintToString(reports->steps);
    const int due = steps.empty() ? 0 : steps.back();
    if (menu && menu->clickable() != due) return ::testing::AssertionFailure() << "clickable " << menu->clickable();
    return ::testing::AssertionSuccess();
  }

  void finger(engine::FingerAction action, engine::Vec2 at) {
    world.input().push({action, at});
    step();
  }

  std::unique_ptr<testing_support::InterstitialOverlay> overlay;
  level1_testing::ShowCounter* requests = nullptr;
  std::optional<level1_testing::StepMenu> menu;
  StepReports* reports = nullptr;
};

}  // namespace cleaning_testing
