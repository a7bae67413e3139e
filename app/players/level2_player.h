// The built-in Level 2 player (--autoplay level2 --pouch P): it plays Level 1 with
// design 0 and pouch P as the Level 1 player does, and from Level 1's Next takes
// the pouch choice, where pouch P opens Level 2. There it plays the three
// preparation steps and then decorates with finger gestures only (paint and
// glitter strokes, a pattern, a sticker and a diamond carried, zoomed and
// confirmed, and spray), choosing only items that show no lock, until Done comes;
// it presses Done and is done at Next. It reads only the scene, never the game.
#pragma once

#include <memory>

#include "app/players/finger_plan.h"
#include "app/players/level1_player.h"
#include "platform/desktop/autoplay.h"

namespace players {

class Level2Player : public desktop::AutoPlayer {
 public:
  explicit Level2Player(int pouch);
  // Takes --pouch P (0 to 3), 0 when not given.
  static std::unique_ptr<desktop::AutoPlayer> make(const desktop::PlayerOptions& options);
  static desktop::AutoplayEntry entry();

  void before_frame(engine::World& world) override;
  bool finished() const override { return finished_; }
  bool gave_up() const override { return level1_.gave_up() || plan_.gave_up(); }

 private:
  void plan_level2();
  void plan_due_step(FingerPlan& plan);
  void plan_decorating(FingerPlan& plan);
  void plan_finish(FingerPlan& plan);

  int pouch_;
  Level1Player level1_;
  FingerPlan plan_;
  bool planned_ = false;
  bool finished_ = false;
};

}  // namespace players
