// What a built-in player does with its finger, planned as a queue of steps that
// run frame by frame: press, slide, release, wait, wait for something in the
// world, and "then", which looks at the world when its turn comes and plans the
// steps that follow. Every finger change pushes a finger event into the world's
// input, so a plan plays through the same input path as the mouse.
//
// No wait lasts for ever: a wait still unmet after kPatience game seconds ends
// the plan with one error line naming what it was waiting for.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace players {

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
  // Slides the finger (down or lifted) to `to` in `seconds`.
  void slide(Point to, double seconds);
  void wait(double seconds);
  void wait_until(Check done, std::string what);
  // At its turn, `plan` adds steps; they come before the steps planned earlier.
  void then(Planner plan);
  // Ends the plan: the steps left are dropped, and the error line says what was awaited.
  void give_up(engine::World& world, const std::string& what);

  // Carries out the steps that are due, before a frame.
  void run(engine::World& world);
  bool idle() const { return steps_.empty(); }
  bool gave_up() const { return gave_up_; }
  engine::Vec2 finger() const { return finger_; }

 private:
  enum class Kind { press, release, slide, wait, wait_until, then };
  struct Step {
    Kind kind = Kind::wait;
    Point point;
    Check check;
    Planner plan;
    double seconds = 0;
    std::string what;
    // Filled when the step begins.
    bool begun = false;
    double began_at = 0;
    engine::Vec2 from;
    engine::Vec2 to;
  };
  static Step step_of(Kind kind);
  // Whether the step is over; `yield` is set when the next one must wait a frame.
  bool advance(engine::World& world, Step& step, bool& yield);
  bool slide_step(engine::World& world, Step& step);
  bool wait_step(engine::World& world, Step& step);
  void push(engine::World& world, engine::FingerAction action);

  std::deque<Step> steps_;
  engine::Vec2 finger_;
  bool down_ = false;
  bool gave_up_ = false;
};

}  // namespace players
