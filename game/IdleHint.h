// A hint hand that shows the gesture of the step in progress: it comes once the
// screen has been left alone for a moment while one of its tools can be moved,
// and goes as soon as a finger touches the screen or the tools are done (their
// drag behaviour switched off or gone), so no hand outlasts its step. A hand may
// aim at a target that moves on (the next spot still to water): it then carries
// the tool from where it stands to that target, and shows only while one is left.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"

class IdleHint : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Tools;  // the hand shows while one of them can be dragged
  // ... or while one of the pictures waiting in a holder can (a placed sticker).
  std::vector<engine::ObjectRef> Holders;
  // A step in two gestures (the cutter to the start mark, then along the line):
  // the hand may show only while Mark is there, or only once it has gone.
  enum class MarkRule { none, while_there, once_gone };
  MarkRule Rule = MarkRule::none;
  engine::ObjectRef Mark;
  engine::ObjectRef Hand;                // its gesture plays each time it is shown
  float IdleSeconds = 1.2f;

  // The fingertip's path of an aimed gesture, in the hand's parent's units.
  struct Gesture {
    engine::Vec2 from;
    engine::Vec2 to;
  };
  // Asked every frame: the gesture to the target that is left, or none when none
  // is. While set, the hand moves along it itself, from its start to its end,
  // easing in and out, rests there a moment so the tool is seen on the target,
  // and starts again.
  std::function<std::optional<Gesture>()> Aim;
  engine::Vec2 Fingertip;  // from the hand's position to its fingertip
  float GestureSeconds = 1.3f;
  float RestSeconds = 0.6f;

  void on_frame() override;

 private:
  bool a_tool_is_out() const;
  bool its_turn() const;
  void follow(engine::GameObject& hand, const Gesture& gesture);

  double idle_ = 0;
  double gesture_time_ = 0;  // since the aimed hand was shown
};
