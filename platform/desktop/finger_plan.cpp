/*
 * Plays a queue of planned steps as finger events. The planning calls only append to steps_; run()
 * works on the front step, stamping its start on first sight, and pops it once advance() says it
 * is over. The finger's place and whether it is down outlive each step, so a slide starts from
 * wherever earlier steps left the finger. Ending the plan empties the queue even from inside a
 * running step, so code that may end it must not touch its step afterwards.
 */
#include "platform/desktop/finger_plan.h"

#include <iterator>
#include <utility>

#include "platform/engine/time.h"
#include "platform/frame/game_area.h"

namespace desktop {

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

void FingerPlan::wait_until(Check done, std::string line) {
  Step step = step_of(Kind::wait_until);
  step.check = std::move(done);
  step.line = std::move(line);
  steps_.push_back(std::move(step));
}

void FingerPlan::next_frame() { steps_.push_back(step_of(Kind::next_frame)); }

void FingerPlan::then(Planner plan) {
  Step step = step_of(Kind::then);
  step.plan = std::move(plan);
  steps_.push_back(std::move(step));
}

// The tolerance absorbs rounding in summed frame times: a 0.5 s wait at 1/60 s a frame ends on the
// 30th frame even if the sum falls a hair short.
bool FingerPlan::has_lasted(const engine::World& world, double began_at, double seconds) {
  return world.time().game_time - began_at + engine::kTimeTolerance >= seconds;
}

bool FingerPlan::out_of_patience(const engine::World& world, double began_at) {
  return has_lasted(world, began_at, kPatience);
}

void FingerPlan::end() {
  ended_ = true;
  steps_.clear();
}

void FingerPlan::give_up(engine::World& world, const std::string& line) {
  // A plan already over says nothing more, and one that ended normally is not turned into a
  // given-up one.
  if (ended_) return;
  gave_up_ = true;
  // Said before the steps go: `line` may belong to one of them.
  world.log().error(line);
  end();
}

void FingerPlan::run(engine::World& world) {
  while (!steps_.empty() && !ended_) {
    Step& step = steps_.front();
    if (!step.begun) begin(world, step);
    if (step.kind == Kind::then) {
      // run_planner() pops the step itself, so `step` is dead here and the pop below must be
      // skipped.
      run_planner(world);
      continue;
    }
    if (!advance(world, step)) return;
    steps_.pop_front();
  }
}

void FingerPlan::begin(const engine::World& world, Step& step) {
  step.begun = true;
  step.began_at = world.time().game_time;
  step.began_on_frame = world.time().frame;
}

// The new steps go to the front, in the order they were planned.
void FingerPlan::run_planner(engine::World& world) {
  // Moved out first, because popping the step would destroy the function about to run.
  Planner plan = std::move(steps_.front().plan);
  steps_.pop_front();
  std::deque<Step> rest;
  // The planner appends to an empty queue and the rest is joined on after: with C waiting, a
  // planner adding A and B leaves A, B, C.
  rest.swap(steps_);
  plan(world, *this);
  if (ended_) return;
  steps_.insert(steps_.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
}

bool FingerPlan::advance(engine::World& world, Step& step) {
  switch (step.kind) {
    case Kind::press:
      finger_ = step.point(world);
      down_ = true;
      push(world, engine::FingerAction::down);
      return true;
    case Kind::release:
      // Releasing a lifted finger sends no event.
      if (down_) push(world, engine::FingerAction::up);
      down_ = false;
      return true;
    case Kind::slide:
      return slide_step(world, step);
    case Kind::wait:
      return has_lasted(world, step.began_at, step.seconds);
    case Kind::wait_until:
      return wait_step(world, step);
    case Kind::next_frame:
      return world.time().frame != step.began_on_frame;
    case Kind::then:
      return true;
  }
  return true;
}

bool FingerPlan::slide_step(engine::World& world, Step& step) {
  if (!step.aimed) {
    // Aimed when the slide begins: the finger goes from where it is then.
    step.aimed = true;
    step.from = finger_;
    step.to = step.point(world);
    if (step.seconds > 0) return false;
  }
  const double elapsed = world.time().game_time - step.began_at;
  const bool reached = has_lasted(world, step.began_at, step.seconds);
  // Half a second from x 100 to x 300, seen 0.2 s in, gives 0.4 and x 180. A slide of no seconds
  // counts as reached, so it never divides by zero.
  const float progress = reached ? 1.0f : static_cast<float>(elapsed / step.seconds);
  finger_ = step.from + (step.to - step.from) * progress;
  // The finger exists only while pressed: a slide with it lifted only moves where the next press lands.
  if (down_) push(world, engine::FingerAction::move);
  return progress >= 1;
}

bool FingerPlan::wait_step(engine::World& world, Step& step) {
  // Checked before the patience, so a condition met on the last frame still succeeds.
  if (step.check(world)) return true;
  if (out_of_patience(world, step.began_at)) give_up(world, step.line);
  // After give_up() the step is gone; false makes run() return instead of popping an empty queue.
  return false;
}

void FingerPlan::push(engine::World& world, engine::FingerAction action) {
  gate_.pass(world, {action, frame::game_to_device(world, finger_)});
}

}  // namespace desktop
