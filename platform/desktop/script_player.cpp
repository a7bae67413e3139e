/*
 * Compiles script steps into a finger plan and supplies the callbacks the plan runs at each step's
 * turn. The whole script is queued once, in the constructor, but objects are looked up only in the
 * callbacks, so a script can aim at something that appears while it runs. An unknown object or a
 * quit ends the plan early, and the flags set on the way tell the caller which it was.
 */
#include "platform/desktop/script_player.h"

#include <utility>

#include "platform/desktop/run_outputs.h"
#include "platform/desktop/scene_dump.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/object.h"
#include "platform/frame/game_area.h"
#include "platform/ui/rect_transform.h"

namespace desktop {

namespace {
std::string line_prefix(const ScriptStep& step) { return "script line " + std::to_string(step.line) + ": "; }

// A script's points are device pixels, as its screenshots and dumps show them.
std::optional<engine::Vec2> target_point(engine::World& world, const ScriptTarget& target) {
  // Only a script's point needs converting; object_centre already answers in the game's pixels.
  if (target.point) return frame::device_to_game(world, *target.point);
  if (const engine::GameObject* object = world.find(target.path)) return object_centre(*object);
  return std::nullopt;
}

// The target's point, looked up when its step's turn came.
FingerPlan::Point fixed_point(engine::Vec2 point) {
  // The world is ignored on purpose: an object that moves after the lookup is not followed.
  return [point](engine::World&) { return point; };
}

// A missing object and an inactive one both mean keep waiting. Aiming is less strict: target_point
// takes an inactive object too.
bool there_and_active(const engine::World& world, const std::string& path) {
  const engine::GameObject* object = world.find(path);
  return object && object->active_in_hierarchy();
}

// A dump that cannot be written is said once and fails the run at its end; the script goes on.
void dump(engine::World& world, const ScriptStep& step) {
  const std::string error = world.service<RunOutputs>().write_whole(step.file, scene_json_array(world));
  if (!error.empty())
    world.log().error(line_prefix(step) + "cannot write the dump " + engine::excerpt(step.file) + ": " + error);
}
}  // namespace

engine::Vec2 object_centre(const engine::GameObject& object) {
  if (const auto* rect = object.get<ui::RectTransform>()) return rect->screen_rect().center();
  return object.world().screen().world_to_screen(object.world_position().xy());
}

// screenshot_ must be set before the steps are planned, as plan_step copies it into the callbacks.
// Those callbacks also copy what they need of a step, because the vector is gone once the
// constructor returns.
ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, std::function<void(const std::string&)> screenshot)
    : screenshot_(std::move(screenshot)) {
  for (const ScriptStep& step : steps) plan_step(step);
}

std::optional<int> ScriptPlayer::failure() const {
  if (!plan_.gave_up()) return std::nullopt;
  // Besides an unknown object, the plan gives up only on a wait_for that outlasts its patience.
  return bad_line_ ? kExitBadScript : kExitWaitTimedOut;
}

void ScriptPlayer::aim(const ScriptStep& step, Aimed aimed) {
  // Runs when the later steps are already queued, and plans the press or slide from there.
  plan_.then([this, step, aimed = std::move(aimed)](engine::World& world, FingerPlan& plan) {
    if (const std::optional<engine::Vec2> at = target_point(world, step.target)) {
      aimed(plan, *at);
      return;
    }
    // Tells failure() to answer 2 for a bad script instead of the 3 of a timed-out wait.
    bad_line_ = true;
    plan.give_up(world, line_prefix(step) + "no object \"" + engine::excerpt(step.target.path) + "\"");
  });
}

void ScriptPlayer::plan_step(const ScriptStep& step) {
  switch (step.op) {
    case ScriptOp::wait: plan_.wait(step.seconds); return;
    case ScriptOp::wait_for:
      plan_.wait_until([path = step.target.path](engine::World& world) { return there_and_active(world, path); },
                       line_prefix(step) + "\"" + engine::excerpt(step.target.path) +
                           "\" was not there and active within " + std::to_string(int(kWaitForLimit)) + " s");
      return;
    case ScriptOp::next_frame: plan_.next_frame(); return;
    case ScriptOp::down:
      aim(step, [](FingerPlan& plan, engine::Vec2 point) { plan.press(fixed_point(point)); });
      return;
    case ScriptOp::up: plan_.release(); return;
    case ScriptOp::move:
      aim(step, [seconds = step.seconds](FingerPlan& plan, engine::Vec2 point) {
        plan.slide(fixed_point(point), seconds);
      });
      return;
    case ScriptOp::dump: plan_.then([step](engine::World& world, FingerPlan&) { dump(world, step); }); return;
    case ScriptOp::screenshot:
      plan_.then([shoot = screenshot_, file = step.file](engine::World&, FingerPlan&) {
        // Calling an empty std::function throws, so without a screenshot callback the step does
        // nothing.
        if (shoot) shoot(file);
      });
      return;
    case ScriptOp::quit:
      plan_.then([this](engine::World&, FingerPlan& plan) {
        // Set at the step's turn, not while planning; it sets a quit apart from a script that
        // merely ran out, as finished() holds for both.
        quit_ = true;
        plan.end();
      });
      return;
  }
}

}  // namespace desktop
