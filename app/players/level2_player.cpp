#include "app/players/level2_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "app/players/gestures.h"
#include "app/players/level2_steps.h"
#include "app/players/scene_reading.h"
#include "content/scene_paths.h"
#include "game/Catalogue.h"
#include "game/SceneNames.h"
#include "platform/engine/excerpt.h"

namespace players {

using engine::GameObject;
using engine::World;

namespace {
using catalogue::kPouches;
const std::array<const char*, 3> kPreparation = {"WashButton", "TowelButton", "BrushButton"};
// The decorating tools in the order the player uses them: six first uses.
const std::array<const char*, 6> kDecorating = {"PaintButton",    "GlitterButton",  "PatternsButton",
                                                "StickersButton", "DiamondsButton", "SprayButton"};
// A decorating switch is taken 1.5 s after the last one: its page opens at 1 s.
constexpr double kSwitchGate = 0.55;

int pouch_option(const desktop::PlayerOptions& options) {
  const auto it = options.find("pouch");
  if (it == options.end()) return 0;
  const std::string& text = it->second;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= kPouches)
    throw std::invalid_argument("--pouch needs a whole number from 0 to " + std::to_string(kPouches - 1) + ", not '" +
                                engine::excerpt(text) + "'");
  return value;
}

// The menu slides in when a step comes due; its buttons are tapped once it stands still.
bool menu_ready(const World& world) {
  return !tween_playing(found(world, scene_paths::kLeftMenu), "Open") && !ad_overlay_up(world);
}

// The preparation step that is due: the one button of the menu that takes a click
// (before the level has set the menu up, all do), showing no marker yet (the
// marker stays on the step in progress until the next one is due).
const GameObject* due_step(const World& world) {
  const GameObject* column = shown(world, scene_paths::kStepButtons);
  if (!column) return nullptr;
  const GameObject* due = only_clickable_child(*column);
  const bool preparation =
      due && std::find(kPreparation.begin(), kPreparation.end(), due->name()) != kPreparation.end();
  return preparation && !due->find_child("Marker")->active_self() ? due : nullptr;
}
}  // namespace

Level2Player::Level2Player(int pouch) : pouch_(pouch), level1_({0, pouch}) {}

std::unique_ptr<desktop::AutoPlayer> Level2Player::make(const desktop::PlayerOptions& options) {
  return std::make_unique<Level2Player>(pouch_option(options));
}

desktop::AutoplayEntry Level2Player::entry() {
  return {"level2", "plays Level 1, then Level 2 from the pouch choice to its Next button (--pouch P)", {"pouch"},
          &Level2Player::make};
}

// Level 1 first, as its own player plays it up to its Next; that player goes on
// reporting the ad overlay afterwards, its own plan done.
void Level2Player::before_frame(World& world) {
  level1_.before_frame(world);
  if (!level1_.finished()) return;
  if (!planned_) {
    planned_ = true;
    plan_level2();
  }
  plan_.run(world);
}

void Level2Player::plan_level2() {
  const std::string pouch = scene_paths::pouch_tile(pouch_);
  wait_until_shown(plan_, pouch, "the pouch choice");
  tap_uncovered(plan_, centre_of(pouch));
  wait_until(plan_, [](World& w) { return w.scene_name() == scene_names::kLevel2; }, "Level 2");
  plan_.then([this](World&, FingerPlan& p) { plan_due_step(p); });
}

void Level2Player::plan_due_step(FingerPlan& plan) {
  wait_until(plan, [](World& w) { return due_step(w) && menu_ready(w); }, "a step to come due");
  plan.then([this](World& w, FingerPlan& p) {
    const engine::ObjectRef button = due_step(w)->ref();
    w.log().info("autoplay: step " + button->name());
    tap_uncovered(p, centre_of(button));
    level2_play::prepare(w, p, button->name(), pouch_);
    p.then([this, last = button->name() == kPreparation.back()](World&, FingerPlan& next) {
      if (last) {
        plan_decorating(next);
      } else {
        plan_due_step(next);
      }
    });
  });
}

// Each tool once the menu takes a switch again; items differ with the pouch.
void Level2Player::plan_decorating(FingerPlan& plan) {
  for (std::size_t k = 0; k < kDecorating.size(); ++k) {
    const std::string button = scene_paths::step_button(kDecorating[k]);
    wait_until(plan, [button](World& w) { return menu_ready(w) && clickable(found(w, button)); },
               "the decorating menu");
    plan.then([button](World& w, FingerPlan&) { w.log().info("autoplay: tool " + found(w, button).name()); });
    tap_uncovered(plan, centre_of(button));
    level2_play::decorate(plan, kDecorating[k], pouch_ + static_cast<int>(k), pouch_);
    wait(plan, kSwitchGate);
  }
  plan_finish(plan);
}

// Done comes with the sixth first use; the show runs, and Next is tapped once it
// is there and no ad covers it.
void Level2Player::plan_finish(FingerPlan& plan) {
  const std::string done = scene_paths::step_button("DoneButton");
  wait_until(plan, [done](World& w) { return menu_ready(w) && clickable(found(w, done)); }, "the Done button");
  tap_uncovered(plan, centre_of(done));
  wait_until_shown(plan, scene_paths::kLevel2Next, "the Next button");
  tap_uncovered(plan, centre_of(scene_paths::kLevel2Next));
  plan.then([this](World&, FingerPlan&) { finished_ = true; });
}

}  // namespace players
