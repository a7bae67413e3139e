// What an automated finger does, planned as a queue of steps that run frame by
// frame: press, slide, release, wait, wait for something in the world, wait for
// the next frame, and "then", which looks at the world when its turn comes and
// plans the steps that follow. Scripts (script_player.h) and the built-in
// players both play through one, so every finger change pushes a finger event
// into the world's input, through the same path as the mouse: its points are the
// game screen's pixels, and a press that lands on the bars or a banner is held
// off the game as the mouse's is (finger_gate.h).
//
// A step that is over lets the next one begin at once, in the same frame; only a
// step still under way (a slide, a wait) and next_frame() hold the plan until a
// later frame.
// No wait lasts for ever: one still unmet after kPatience game seconds gives the
// plan up with the error line it was planned with.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/frame/finger_gate.h"

namespace desktop {

class FingerPlan {
 public:
  // A screen point, worked out when its step begins.
  using Point = std::function<engine::Vec2(engine::World&)>;
  using Check = std::function<bool(engine::World&)>;
  using Planner = std::function<void(engine::World&, FingerPlan&)>;
  // The longest any wait of a plan may last, in game seconds.
  static constexpr double kPatience = 60;
  // Whether something begun at game time `began_at` has lasted `seconds`.
  static bool has_lasted(const engine::World& world, double began_at, double seconds);
  // Whether a wait begun at game time `began_at` has lasted kPatience.
  static bool out_of_patience(const engine::World& world, double began_at);

  void press(Point at);
  void release();
  // Slides the finger (down or lifted) to `to` in `seconds`, moving from the
  // frame after it begins; a slide of no seconds jumps there at once.
  void slide(Point to, double seconds);
  void wait(double seconds);
  // Until `done` holds; `line` is the error line said if it never does.
  void wait_until(Check done, std::string line);
  // Holds the plan until a later frame than the one this step begins in.
  void next_frame();
  // At its turn, `plan` adds steps; they come before the steps planned earlier.
  void then(Planner plan);
  // Ends the plan: the steps left are dropped.
  void end();
  // Ends the plan as given up, saying `line` as one error line.
  void give_up(engine::World& world, const std::string& line);

  // Carries out the steps that are due, before a frame.
  void run(engine::World& world);
  bool idle() const { return steps_.empty(); }
  bool gave_up() const { return gave_up_; }
  engine::Vec2 finger() const { return finger_; }

 private:
  enum class Kind { press, release, slide, wait, wait_until, next_frame, then };
  struct Step {
    Kind kind = Kind::wait;
    Point point;
    Check check;
    Planner plan;
    double seconds = 0;
    std::string line;
    // Filled when the step begins.
    bool begun = false;
    double began_at = 0;
    std::uint64_t began_on_frame = 0;
    bool aimed = false;
    engine::Vec2 from;
    engine::Vec2 to;
  };
  static Step step_of(Kind kind);
  static void begin(const engine::World& world, Step& step);
  void run_planner(engine::World& world);
  // Whether the step is over.
  bool advance(engine::World& world, Step& step);
  bool slide_step(engine::World& world, Step& step);
  bool wait_step(engine::World& world, Step& step);
  void push(engine::World& world, engine::FingerAction action);

  std::deque<Step> steps_;
  frame::FingerGate gate_;
  engine::Vec2 finger_;
  bool down_ = false;
  bool ended_ = false;
  bool gave_up_ = false;
};

}  // namespace desktop
