// Plays a parsed script against a running world. Its steps compile into a
// finger plan (finger_plan.h), the same as the built-in players', which before
// each frame carries out the steps that are due and pushes the finger events
// they make into the world's input, so scripted input goes through the same
// frame as the mouse. A script's points ([x, y]) are device pixels, those of its
// screenshots and dumps; an object's centre is found in the game. A dump goes out through the run's outputs (run_outputs.h):
// one that cannot be written is one error line and fails the run at its end,
// and the script goes on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/finger_plan.h"
#include "platform/desktop/script.h"
#include "platform/engine/world.h"

namespace desktop {

// Exit codes a script can end the run with.
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitWaitTimedOut = 3;

class ScriptPlayer {
 public:
  static constexpr double kWaitForLimit = FingerPlan::kPatience;  // game seconds

  // `screenshot` renders the world as last drawn to a PNG file.
  ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(const std::string&)> screenshot);
  // The planned steps hold on to their player, which therefore stays where it was made.
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Runs every step that is due now (game time as the last frame left it).
  void before_frame(engine::World& world) { plan_.run(world); }
  // A quit, like a failure, ends the plan.
  bool finished() const { return plan_.idle(); }
  bool quit_requested() const { return quit_; }
  // The exit code of a step that failed (an unknown object, a wait that timed out).
  std::optional<int> failure() const;

 private:
  using Aimed = std::function<void(FingerPlan&, engine::Vec2)>;
  void plan_step(const ScriptStep& step);
  // At the step's turn, plans `aimed` at its target, or fails the script when no such object is there.
  void aim(const ScriptStep& step, Aimed aimed);

  FingerPlan plan_;
  std::function<void(const std::string&)> screenshot_;
  bool quit_ = false;
  bool bad_line_ = false;
};

// The game screen's pixel at the centre of an object: its rectangle's centre
// for a UI element, else its world position seen by the camera.
engine::Vec2 object_centre(const engine::GameObject& object);

}  // namespace desktop
