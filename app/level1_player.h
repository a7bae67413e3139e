// The built-in Level 1 player (--autoplay level1 --design D --pouch P): from
// start-up it taps through the menus to pouch P and design D, then plays every
// step of Level 1 with finger events, as a person would with the mouse, up to the
// Next button at the end of the finishing show. It reads the scene to decide
// where to go, and never calls into the game. A design whose level button is
// still locked is refused (a bad argument, exit code 2).
#pragma once

#include <memory>

#include "app/finger_plan.h"
#include "platform/desktop/autoplay.h"

namespace app {

class Level1Player : public desktop::AutoPlayer {
 public:
  Level1Player(int design, int pouch);
  // Takes --design D (0 to 11) and --pouch P (0 to 3), both 0 when not given.
  static std::unique_ptr<desktop::AutoPlayer> make(const desktop::PlayerOptions& options);
  static desktop::AutoplayEntry entry();

  void before_frame(engine::World& world) override;
  bool finished() const override { return finished_; }

 private:
  void plan_menus();
  void plan_design_choice(engine::World& world, FingerPlan& plan) const;
  void plan_due_step(engine::World& world, FingerPlan& plan);
  void plan_step(engine::World& world, FingerPlan& plan, int step);
  void plan_finish(FingerPlan& plan);
  // Writes a line when the interstitial overlay comes up, so a trace shows when it was asked for.
  void watch_ad_overlay(engine::World& world);

  int design_;
  int pouch_;
  FingerPlan plan_;
  bool planned_ = false;
  bool overlay_up_ = false;
  bool finished_ = false;
};

}  // namespace app
