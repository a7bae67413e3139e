// The built-in Level 1 player (--autoplay level1 --design D --pouch P): from
// start-up it taps through the menus to pouch P and design D, then plays every
// step of Level 1 with finger gestures, as a person would with the mouse, up to
// the Next button at the end of the finishing show. It reads only the scene (what
// is shown, where, which button takes a click) and never calls into the game. A
// design whose button shows a lock is tapped for a rewarded ad until the lock
// goes; when no rewarded ad can be had it is refused (a bad argument, exit code 2).
#pragma once

#include <memory>
#include <string>

#include "app/players/finger_plan.h"
#include "app/players/level1_steps.h"
#include "platform/desktop/autoplay.h"

namespace players {

class Level1Player : public desktop::AutoPlayer {
 public:
  explicit Level1Player(level1_play::Choice choice);
  // Takes --design D (0 to 11) and --pouch P (0 to 3), both 0 when not given.
  static std::unique_ptr<desktop::AutoPlayer> make(const desktop::PlayerOptions& options);
  static desktop::AutoplayEntry entry();

  void before_frame(engine::World& world) override;
  bool finished() const override { return finished_; }
  bool gave_up() const override { return plan_.gave_up(); }

 private:
  void plan_menus();
  void plan_design_choice(FingerPlan& plan) const;
  // Try `attempt` (from 1) at unlocking the chosen design by a rewarded ad.
  void plan_unlock(FingerPlan& plan, int attempt) const;
  std::string design_path() const;
  void plan_due_step(FingerPlan& plan);
  void plan_finish(FingerPlan& plan);
  // Writes a line when the interstitial overlay comes up, so a trace shows when it was asked for.
  void watch_ad_overlay(engine::World& world);

  level1_play::Choice choice_;
  FingerPlan plan_;
  bool planned_ = false;
  bool overlay_up_ = false;
  bool finished_ = false;
};

}  // namespace players
