/*
 * Each frame checks whether a tool can be dragged and the mark rule allows the hand, counts the
 * time without a touch, and shows or hides the hand to match. With Aim set, follow then places the
 * hand along the gesture.
 */
#include "game/IdleHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/MyDragScript.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void IdleHint::on_frame() {
  engine::GameObject* hand = Hand.get();
  if (!hand) return;
  const bool out = a_tool_is_out() && its_turn();
  if (!out || world().input().finger_down()) {
    // A touch or a finished step restarts the wait from zero, so the hand needs a full IdleSeconds
    // of quiet again.
    idle_ = 0;
  } else {
    idle_ += world().time().delta;
  }
  const std::optional<Gesture> aimed = Aim ? Aim() : std::nullopt;
  // Without Aim the idle time alone decides; with it, a target must be left as well.
  const bool show = out && idle_ >= IdleSeconds && (!Aim || aimed);
  if (hand->active_self() != show) {
    hand->set_active(show);
    // Reset on each change of visibility, so an aimed gesture begins at its start.
    gesture_time_ = 0;
  }
  if (show && aimed) follow(*hand, *aimed);
}

// From the start to the end, easing in and out, a rest there, then from the start again.
void IdleHint::follow(engine::GameObject& hand, const Gesture& gesture) {
  const double cycle = static_cast<double>(GestureSeconds) + RestSeconds;
  // With 1.3 s of gesture and 0.6 s of rest a cycle lasts 1.9 s. At 2.55 s the remainder is 0.65,
  // halfway along; at 1.6 s the ratio passes 1 and is capped, which holds the hand at the end.
  const double along = std::min(1.0, std::fmod(gesture_time_, cycle) / GestureSeconds);
  const float eased = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * along));
  const engine::Vec2 tip = gesture.from + (gesture.to - gesture.from) * eased;
  const engine::Vec2 at = tip - Fingertip;
  hand.set_local_position({at.x, at.y, hand.local_position().z});
  gesture_time_ += world().time().delta;
}

namespace {
bool can_be_dragged(const engine::GameObject& o) {
  const auto* drag = o.get<MyDragScript>();
  return drag && drag->is_live();
}
}  // namespace

bool IdleHint::a_tool_is_out() const {
  for (const engine::ObjectRef& tool : Tools)
    if (const engine::GameObject* o = tool.get(); o && can_be_dragged(*o)) return true;
  for (const engine::ObjectRef& holder : Holders)
    if (const engine::GameObject* o = holder.get())
      for (const engine::GameObject* waiting : o->children())
        if (can_be_dragged(*waiting)) return true;
  return false;
}

bool IdleHint::its_turn() const {
  switch (Rule) {
    case MarkRule::none: return true;
    // The reference itself is tested, so a Mark that was never set counts as gone.
    case MarkRule::while_there: return static_cast<bool>(Mark);
    case MarkRule::once_gone: return !Mark;
  }
  return true;
}
