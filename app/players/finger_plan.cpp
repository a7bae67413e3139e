/*
 * Plays a queue of finger steps against the world, frame by frame. The planning calls only append
 * steps; run() takes them from the front, stamps each with the game time at which it first comes
 * up, and stays on it until advance() says it is over. Points, checks and nested plans are
 * functions called at their step's turn, so they see the world as it is then. Once the plan has
 * given up, run() does nothing more.
 */
#include "app/players/finger_plan.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace players {

FingerPlan::Step FingerPlan::step_of(Kind kind) {
  Step step;
  step.kind = kind;
  return step;
}

void FingerPlan::press(Point at) {
  Step step = step_of(Kind::press);
  step.point = std::move(at);
  steps_.push_back(std::move(step));
}

void FingerPlan::release() { steps_.push_back(step_of(Kind::release)); }

void FingerPlan::slide(Point to, double seconds) {
  Step step = step_of(Kind::slide);
  step.point = std::move(to);
  step.seconds = seconds;
  steps_.push_back(std::move(step));
}

void FingerPlan::wait(double seconds) {
  Step step = step_of(Kind::wait);
  step.seconds = seconds;
  steps_.push_back(std::move(step));
}

void FingerPlan::wait_until(Check done, std::string what) {
  Step step = step_of(Kind::wait_until);
  step.check = std::move(done);
  step.what = std::move(what);
  steps_.push_back(std::move(step));
}

void FingerPlan::then(Planner plan) {
  Step step = step_of(Kind::then);
  step.plan = std::move(plan);
  steps_.push_back(std::move(step));
}

// The tolerance lets a wait end on the frame that reaches its length even if the summed frame
// times fall a hair short.
bool FingerPlan::has_lasted(const engine::World& world, double began_at, double seconds) {
  return world.time().game_time - began_at + engine::kTimeTolerance >= seconds;
}

bool FingerPlan::out_of_patience(const engine::World& world, double began_at) {
  return has_lasted(world, began_at, kPatience);
}

void FingerPlan::give_up(engine::World& world, const std::string& what) {
  if (gave_up_) return;
  gave_up_ = true;
  // Said before the steps go: `what` may belong to one of them.
  world.log().error("autoplay: gave up after " + std::to_string(static_cast<int>(kPatience)) + " s waiting for " +
                    what);
  // This destroys the step run() is working on, so wait_step() returns false afterwards and run()
  // leaves without touching it.
  steps_.clear();
}

void FingerPlan::run(engine::World& world) {
  while (!steps_.empty() && !gave_up_) {
    bool yield = false;
    Step& step = steps_.front();
    if (!step.begun) {
      step.begun = true;
      step.began_at = world.time().game_time;
    }
    if (step.kind == Kind::then) {
      // The new steps go to the front, in the order they were planned.
      Planner plan = std::move(step.plan);
      steps_.pop_front();
      // The later steps are set aside while the planner appends to an empty queue: with B and C
      // waiting and a plan that adds X and Y, the queue becomes X, Y, B, C.
      std::deque<Step> rest;
      rest.swap(steps_);
      plan(world, *this);
      if (gave_up_) return;
      steps_.insert(steps_.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
      continue;
    }
    if (!advance(world, step, yield)) return;
    steps_.pop_front();
    // A press, a release or a finished slide ends the frame's work, so a tap's down and up land on
    // different frames; a wait that is over lets the next step start at once.
    if (yield) return;
  }
}

bool FingerPlan::advance(engine::World& world, Step& step, bool& yield) {
  switch (step.kind) {
    case Kind::press:
      finger_ = step.point(world);
      down_ = true;
      push(world, engine::FingerAction::down);
      yield = true;
      return true;
    case Kind::release:
      // Without a finger down no event goes out, but the step still takes its frame.
      if (down_) push(world, engine::FingerAction::up);
      down_ = false;
      yield = true;
      return true;
    case Kind::slide:
      yield = true;
      return slide_step(world, step);
    case Kind::wait:
      return has_lasted(world, step.began_at, step.seconds);
    case Kind::wait_until:
      return wait_step(world, step);
    case Kind::then:
      return true;
  }
  return true;
}

bool FingerPlan::slide_step(engine::World& world, Step& step) {
  const double elapsed = world.time().game_time - step.began_at;
  if (elapsed <= 0) {
    // Planned when the slide begins: the finger moves from where it is on the next frames.
    step.from = finger_;
    step.to = step.point(world);
    return false;
  }
  // A slide of zero seconds counts as reached here, which keeps the division below from dividing
  // by zero. A slide of 0.2 s is a quarter of the way along after 0.05 s.
  const bool reached = elapsed + engine::kTimeTolerance >= step.seconds;
  const float progress = reached ? 1.0f : static_cast<float>(elapsed / step.seconds);
  finger_ = step.from + (step.to - step.from) * progress;
  if (down_) push(world, engine::FingerAction::move);
  return progress >= 1;
}

bool FingerPlan::wait_step(engine::World& world, Step& step) {
  // The check comes before the patience test, so a condition met on the last frame still counts.
  if (step.check(world)) return true;
  if (out_of_patience(world, step.began_at)) give_up(world, step.what);
  return false;
}

void FingerPlan::push(engine::World& world, engine::FingerAction action) { world.input().push({action, finger_}); }

}  // namespace players
