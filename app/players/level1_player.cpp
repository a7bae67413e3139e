#include "app/players/level1_player.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "app/players/gestures.h"
#include "app/players/scene_reading.h"
#include "content/scene_paths.h"
#include "game/Catalogue.h"
#include "game/SceneNames.h"
#include "platform/engine/excerpt.h"

namespace players {

using engine::GameObject;
using engine::World;

namespace {
using catalogue::kDesigns;
using catalogue::kPouches;
// A locked design: how often it is tapped for a rewarded ad, and how long each
// tap waits for its lock to go (game time, which stands while an ad shows).
// The game takes turns between two kinds of rewarded ad, and a video that fails
// to show on one network comes from the other at the next turn but one.
constexpr int kUnlockTries = 4;
constexpr double kRewardWait = 3;

int whole_number(const desktop::PlayerOptions& options, const std::string& name, int below) {
  const auto it = options.find(name);
  if (it == options.end()) return 0;
  const std::string& text = it->second;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= below)
    throw std::invalid_argument("--" + name + " needs a whole number from 0 to " + std::to_string(below - 1) +
                                ", not '" + engine::excerpt(text) + "'");
  return value;
}

// The left menu's button that takes a click, once the menu shows exactly one
// (the step that is due, or Done); null while none or, before the level has
// set the menu up, several do.
const GameObject* due_button(const World& world) {
  const GameObject* menu = shown(world, scene_paths::kStepButtons);
  return menu ? only_clickable_child(*menu) : nullptr;
}

// The menu slides in when a step comes due; its buttons are tapped once it stands still.
bool menu_at_rest(const World& world) { return !tween_playing(found(world, scene_paths::kLeftMenu), "Open"); }
}  // namespace

Level1Player::Level1Player(level1_play::Choice choice) : choice_(choice) {}

std::unique_ptr<desktop::AutoPlayer> Level1Player::make(const desktop::PlayerOptions& options) {
  return std::make_unique<Level1Player>(
      level1_play::Choice{whole_number(options, "design", kDesigns), whole_number(options, "pouch", kPouches)});
}

desktop::AutoplayEntry Level1Player::entry() {
  return {"level1", "plays Level 1 from start-up to its Next button (--design D, --pouch P)", {"design", "pouch"},
          &Level1Player::make};
}

void Level1Player::before_frame(World& world) {
  watch_ad_overlay(world);
  if (!planned_) {
    planned_ = true;
    plan_menus();
  }
  plan_.run(world);
}

void Level1Player::watch_ad_overlay(World& world) {
  const bool up = ad_overlay_up(world);
  if (up && !overlay_up_) world.log().info("autoplay: the ad overlay is up");
  overlay_up_ = up;
}

void Level1Player::plan_menus() {
  const std::string play = scene_paths::kPlay;
  const std::string pouch = scene_paths::pouch_tile(choice_.pouch);
  wait_until_shown(plan_, play, "the main menu");
  tap_uncovered(plan_, centre_of(play));
  wait_until_shown(plan_, pouch, "the pouch choice");
  tap_uncovered(plan_, centre_of(pouch));
  plan_design_choice(plan_);
  wait_until(plan_, [](World& w) { return w.scene_name() == scene_names::kLevel1; }, "Level 1");
  plan_.then([this](World&, FingerPlan& p) { plan_due_step(p); });
}

void Level1Player::plan_design_choice(FingerPlan& plan) const {
  const std::string design = design_path();
  wait_until_shown(plan, design, "the design choice");
  plan.then([this, design](World& w, FingerPlan& p) {
    if (shown(w, design + "/Lock")) {
      plan_unlock(p, 1);
      return;
    }
    tap_uncovered(p, centre_of(design));
  });
}

// A tap on the locked design asks for a rewarded ad. While it shows the game
// stands, so the player just waits for the world to go on: once the reward has
// come the lock is gone and the game opens the level by itself. A try whose lock
// stays is tapped again, as the game offers the next kind of rewarded ad then.
void Level1Player::plan_unlock(FingerPlan& plan, int attempt) const {
  const std::string design = design_path();
  const std::string lock = design + "/Lock";
  plan.then([attempt](World& w, FingerPlan&) {
    w.log().info("autoplay: the design is locked; tapping it for a rewarded ad (try " + std::to_string(attempt) +
                 " of " + std::to_string(kUnlockTries) + ")");
  });
  tap_uncovered(plan, centre_of(design));
  wait_at_most(plan, kRewardWait, [lock](World& w) { return shown(w, lock) == nullptr; });
  plan.then([this, design, lock, attempt](World& w, FingerPlan& p) {
    if (!shown(w, lock)) {
      // Still on the menu after the reward (the game had not moved on): the design is free now.
      if (shown(w, design)) tap_uncovered(p, centre_of(design));
      return;
    }
    if (attempt < kUnlockTries) {
      plan_unlock(p, attempt + 1);
      return;
    }
    throw std::invalid_argument("--design " + std::to_string(choice_.design) +
                                ": that design is locked and no rewarded ad could be had to unlock it (" +
                                std::to_string(kUnlockTries) + " tries)");
  });
}

std::string Level1Player::design_path() const { return scene_paths::design_tile(choice_.design); }

void Level1Player::plan_due_step(FingerPlan& plan) {
  wait_until(
      plan,
      [](World& w) { return due_button(w) && menu_at_rest(w) && !ad_overlay_up(w); },
      "a step to come due");
  plan.then([this](World& w, FingerPlan& p) {
    const engine::ObjectRef button = due_button(w)->ref();
    w.log().info("autoplay: step " + button->name());
    tap_uncovered(p, centre_of(button));
    // Planned once the click has opened the step, from what it brought on screen.
    p.then([this, name = button->name()](World& again, FingerPlan& later) {
      if (!level1_play::play_step(again, later, name, choice_)) {
        plan_finish(later);
        return;
      }
      later.then([this](World&, FingerPlan& next) { plan_due_step(next); });
    });
  });
}

// After Done: the show runs, and Next is tapped once it is there and no ad covers it.
void Level1Player::plan_finish(FingerPlan& plan) {
  wait_until_shown(plan, scene_paths::kLevel1Next, "the Next button");
  tap_uncovered(plan, centre_of(scene_paths::kLevel1Next));
  plan.then([this](World&, FingerPlan&) { finished_ = true; });
}

}  // namespace players
