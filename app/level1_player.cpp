/*
 * Plays the menus and then the level by queueing finger actions in one FingerPlan, which
 * before_frame runs. The queue grows while it is played: a stage adds its waits and taps, then a
 * callback that reads the scene as it stands by then and plans what follows. Once in Level1,
 * plan_due_step and plan_step hand over to each other, one round per step, until Done leads to
 * plan_finish, which sets the flag that finished() reports. Helpers that dereference
 * LeftMenuButtons::Instance rely on due_step having found it started.
 */
#include "app/level1_player.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "app/level1_tool_play.h"
#include "game/LockScheme.h"
#include "level1/LeftMenuButtons.h"
#include "platform/engine/object.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"

namespace app {

using engine::GameObject;
using engine::World;

namespace {
constexpr int kDesigns = 12;
constexpr int kPouches = 4;
// Lies outside steps 0 to 6, which plan_step handles by number, so Done falls to its default
// branch.
constexpr int kDoneStep = 7;

// An option that was not given counts as 0. With below = 12, "11" gives 11, while "12", "-1", "3x"
// and an empty text all throw.
int whole_number(const desktop::PlayerOptions& options, const std::string& name, int below) {
  const auto it = options.find(name);
  if (it == options.end()) return 0;
  const std::string& text = it->second;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit and reports success, so "3x" would
  // pass as 3 without the check that the end was reached.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= below)
    throw std::invalid_argument("--" + name + " needs a whole number from 0 to " + std::to_string(below - 1) +
                                ", not '" + text + "'");
  return value;
}

// Null means either that nothing stands at the path or that it is inactive. The callbacks that
// dereference the result are queued behind a wait for the same path.
GameObject* shown(World& world, const std::string& path) {
  GameObject* o = world.find(path);
  return o && o->active_in_hierarchy() ? o : nullptr;
}

bool clickable(const GameObject& button) {
  const auto* b = button.get<ui::Button>();
  return button.active_in_hierarchy() && b && b->enabled();
}

// The step whose button can be clicked (kDoneStep for Done), or -1 while none can.
int due_step() {
  // Until the controller has started, every button still stands as the scene built it.
  const LeftMenuButtons* menu = LeftMenuButtons::Instance.get();
  if (!menu || !menu->is_started()) return -1;
  // The first clickable button wins, and Done is looked at only when no step's button can be
  // clicked.
  for (std::size_t step = 0; step < menu->Buttons.size(); ++step)
    if (clickable(*menu->Buttons[step])) return static_cast<int>(step);
  return clickable(*menu->DoneButton) ? kDoneStep : -1;
}

// The menu slides in when a step comes due; its buttons are tapped once it stands still.
bool menu_at_rest() {
  // Instance is not checked here, so due_step must have returned 0 or more first. A menu without
  // Tweens counts as standing still.
  const auto* tweens = LeftMenuButtons::Instance->object().get<fx::Tweens>();
  return !tweens || !tweens->is_playing("Open");
}

// Takes only a step that due_step returned as due; -1 would turn into a huge index.
engine::ObjectRef button_of(int step) {
  const LeftMenuButtons& menu = *LeftMenuButtons::Instance;
  return step == kDoneStep ? menu.DoneButton : menu.Buttons[static_cast<std::size_t>(step)];
}
}  // namespace

Level1Player::Level1Player(int design, int pouch) : design_(design), pouch_(pouch) {}

std::unique_ptr<desktop::AutoPlayer> Level1Player::make(const desktop::PlayerOptions& options) {
  return std::make_unique<Level1Player>(whole_number(options, "design", kDesigns),
                                        whole_number(options, "pouch", kPouches));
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

// Logs only the change from hidden to shown: an overlay that stays up for 100 frames gives one
// line, and one that closes and returns gives a second.
void Level1Player::watch_ad_overlay(World& world) {
  const bool up = level1_play::ad_overlay_up(world);
  if (up && !overlay_up_) world.log().info("autoplay: the ad overlay is up");
  overlay_up_ = up;
}

// Queues the whole route to Level 1 up front. This relies on steps added inside a callback running
// before those queued after it: the design's tap has to come before the wait for Level1.
void Level1Player::plan_menus() {
  const std::string pouch = "Canvas/PouchPanel/Pouch" + std::to_string(pouch_);
  plan_.wait_until([](World& w) { return shown(w, "Canvas/StartPanel/Play") != nullptr; }, "the main menu");
  plan_.then([](World& w, FingerPlan& p) { level1_play::tap(p, shown(w, "Canvas/StartPanel/Play")->ref()); });
  plan_.wait_until([pouch](World& w) { return shown(w, pouch) != nullptr; }, "the pouch choice");
  plan_.then([pouch](World& w, FingerPlan& p) { level1_play::tap(p, shown(w, pouch)->ref()); });
  plan_.then([this](World& w, FingerPlan& p) { plan_design_choice(w, p); });
  plan_.wait_until([](World& w) { return w.scene_name() == "Level1"; }, "Level 1");
  plan_.then([this](World& w, FingerPlan& p) { plan_due_step(w, p); });
}

void Level1Player::plan_design_choice(World&, FingerPlan& plan) const {
  const std::string design = "Canvas/DesignPanel/Design" + std::to_string(design_);
  plan.wait_until([design](World& w) { return shown(w, design) != nullptr; }, "the design choice");
  plan.then([this, design](World& w, FingerPlan& p) {
    GameObject& button = *shown(w, design);
    // The lock is read from the button itself, so it can only be checked once the design panel is
    // on screen.
    if (!lock_scheme::is_free(button))
      throw std::invalid_argument("--design " + std::to_string(design_) +
                                  ": that design is locked; it opens in the game after a rewarded video");
    level1_play::tap(p, button.ref());
  });
}

void Level1Player::plan_due_step(World&, FingerPlan& plan) {
  // due_step has to be tested first, since menu_at_rest dereferences the controller that due_step
  // checks for.
  plan.wait_until([](World& w) { return due_step() >= 0 && menu_at_rest() && !level1_play::ad_overlay_up(w); },
                  "a step to come due");
  plan.then([this](World& w, FingerPlan& p) {
    // The wait only answers yes or no, so the step number is worked out again here, before the tap
    // can change which button is clickable.
    const int step = due_step();
    w.log().info("autoplay: step " + button_of(step)->name());
    level1_play::tap(p, button_of(step));
    // Planned once the click has opened the step, from what it brought on screen.
    p.then([this, step](World& again, FingerPlan& later) { plan_step(again, later, step); });
  });
}

void Level1Player::plan_step(World& world, FingerPlan& plan, int step) {
  switch (step) {
    case 0: level1_play::wash(world, plan); break;
    case 1: level1_play::towel(world, plan); break;
    case 2: level1_play::brush_and_dry(world, plan); break;
    case 3: level1_play::glue(world, plan); break;
    case 4: level1_play::cut(world, plan); break;
    case 5:
    case 6: level1_play::attach(world, plan, step); break;
    // Done returns early; going on to the line below the switch would wait for another step.
    default: plan_finish(plan); return;
  }
  plan.then([this](World& w, FingerPlan& p) { plan_due_step(w, p); });
}

// After Done: the show runs, and Next is tapped once it is there and no ad covers it.
void Level1Player::plan_finish(FingerPlan& plan) {
  plan.wait_until([](World&) { return LeftMenuButtons::Instance->Next->active_in_hierarchy(); }, "the Next button");
  plan.then([](World&, FingerPlan& p) { level1_play::tap(p, LeftMenuButtons::Instance->Next); });
  // A step of its own behind the tap, so the player does not count as finished before Next has
  // been pressed and released.
  plan.then([this](World&, FingerPlan&) { finished_ = true; });
}

}  // namespace app
