#include "platform/desktop/script_player.h"

#include <algorithm>

#include "platform/engine/excerpt.h"
#include "platform/desktop/run_outputs.h"
#include "platform/desktop/scene_dump.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/ui/rect_transform.h"

namespace desktop {

engine::Vec2 object_centre(const engine::GameObject& object) {
  if (const auto* rect = object.get<ui::RectTransform>()) return rect->screen_rect().center();
  return object.world().screen().world_to_screen(object.world_position().xy());
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(const std::string&)> screenshot)
    : steps_(std::move(steps)), screenshot_(std::move(screenshot)) {}

void ScriptPlayer::before_frame(engine::World& world) {
  while (!finished()) {
    const ScriptStep& step = steps_[next_];
    if (!step_started_) {
      step_started_ = true;
      step_start_time_ = world.time().game_time;
      step_start_frame_ = world.time().frame;
    }
    if (!advance(world, step)) return;
    ++next_;
    step_started_ = false;
  }
}

void ScriptPlayer::fail(engine::World& world, const ScriptStep& step, int code, const std::string& message) {
  world.log().error("script line " + std::to_string(step.line) + ": " + message);
  failure_ = code;
}

std::optional<engine::Vec2> ScriptPlayer::resolve(engine::World& world, const ScriptStep& step) {
  if (step.target.point) return step.target.point;
  if (const engine::GameObject* object = world.find(step.target.path)) return object_centre(*object);
  fail(world, step, kExitBadScript, "no object \"" + engine::excerpt(step.target.path) + "\"");
  return std::nullopt;
}

bool ScriptPlayer::wait_for(engine::World& world, const ScriptStep& step) {
  const engine::GameObject* object = world.find(step.target.path);
  if (object && object->active_in_hierarchy()) return true;
  if (world.time().game_time - step_start_time_ + engine::kTimeTolerance >= kWaitForLimit) {
    const std::string path = engine::excerpt(step.target.path);
    fail(world, step, kExitWaitTimedOut,
         "\"" + path + "\" was not there and active within " + std::to_string(int(kWaitForLimit)) + " s");
  }
  return false;
}

bool ScriptPlayer::move(engine::World& world, const ScriptStep& step) {
  if (first_call(world)) {
    const std::optional<engine::Vec2> to = resolve(world, step);
    if (!to) return false;
    move_from_ = finger_;
    move_to_ = *to;
    // A slide lasts frames; it starts moving on the next one.
    if (step.seconds > 0) return false;
  }
  const double elapsed = world.time().game_time - step_start_time_;
  const bool reached = elapsed + engine::kTimeTolerance >= step.seconds;
  const float progress = reached ? 1.0f : static_cast<float>(elapsed / step.seconds);
  finger_ = move_from_ + (move_to_ - move_from_) * progress;
  // The finger exists only while pressed: a slide with it lifted only moves where the next press lands.
  if (finger_down_) world.input().push({engine::FingerAction::move, finger_});
  return progress >= 1;
}

// A dump that cannot be written is said once and fails the run at its end; the script goes on.
void ScriptPlayer::dump(engine::World& world, const ScriptStep& step) {
  const std::string error = world.service<RunOutputs>().write_whole(step.file, scene_json_array(world));
  if (!error.empty())
    world.log().error("script line " + std::to_string(step.line) + ": cannot write the dump " +
                      engine::excerpt(step.file) + ": " + error);
}

bool ScriptPlayer::advance(engine::World& world, const ScriptStep& step) {
  const double elapsed = world.time().game_time - step_start_time_;
  switch (step.op) {
    case ScriptOp::wait: return elapsed + engine::kTimeTolerance >= step.seconds;
    case ScriptOp::wait_for: return wait_for(world, step);
    case ScriptOp::next_frame: return !first_call(world);
    case ScriptOp::down: {
      const std::optional<engine::Vec2> at = resolve(world, step);
      if (!at) return false;
      finger_ = *at;
      finger_down_ = true;
      world.input().push({engine::FingerAction::down, finger_});
      return true;
    }
    case ScriptOp::up:
      if (finger_down_) world.input().push({engine::FingerAction::up, finger_});
      finger_down_ = false;
      return true;
    case ScriptOp::move: return move(world, step);
    case ScriptOp::dump:
      dump(world, step);
      return true;
    case ScriptOp::screenshot:
      if (screenshot_) screenshot_(step.file);
      return true;
    case ScriptOp::quit:
      quit_ = true;
      return true;
  }
  return true;
}

}  // namespace desktop
