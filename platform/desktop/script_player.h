// Plays a parsed script against a running world: before each frame it carries
// out the steps that are due and pushes the finger events they make into the
// world's input, so scripted input goes through the same frame as the mouse.
// A dump goes out through the run's outputs (run_outputs.h): one that cannot be
// written is one error line and fails the run at its end, and the script goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/script.h"
#include "platform/engine/world.h"

namespace desktop {

// Exit codes a script can end the run with.
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitWaitTimedOut = 3;

class ScriptPlayer {
 public:
  static constexpr double kWaitForLimit = 60;  // game seconds

  // `screenshot` renders the world as last drawn to a PNG file.
  ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(const std::string&)> screenshot);

  // Runs every step that is due now (game time as the last frame left it).
  void before_frame(engine::World& world);
  bool finished() const { return next_ >= steps_.size() || failure_.has_value() || quit_; }
  bool quit_requested() const { return quit_; }
  // The exit code of a step that failed (an unknown object, a wait that timed out).
  std::optional<int> failure() const { return failure_; }

 private:
  // Carries out the current step; false while it is still under way.
  bool advance(engine::World& world, const ScriptStep& step);
  bool first_call(const engine::World& world) const { return world.time().frame == step_start_frame_; }
  bool wait_for(engine::World& world, const ScriptStep& step);
  bool move(engine::World& world, const ScriptStep& step);
  void dump(engine::World& world, const ScriptStep& step);
  std::optional<engine::Vec2> resolve(engine::World& world, const ScriptStep& step);
  void fail(engine::World& world, const ScriptStep& step, int code, const std::string& message);

  std::vector<ScriptStep> steps_;
  std::function<void(const std::string&)> screenshot_;
  std::size_t next_ = 0;
  bool step_started_ = false;
  double step_start_time_ = 0;
  std::uint64_t step_start_frame_ = 0;
  engine::Vec2 move_from_;
  engine::Vec2 move_to_;
  bool finger_down_ = false;
  engine::Vec2 finger_;
  bool quit_ = false;
  std::optional<int> failure_;
};

// The screen pixel at the centre of an object: its rectangle's centre for a UI
// element, else its world position seen by the camera.
engine::Vec2 object_centre(const engine::GameObject& object);

}  // namespace desktop
