// A hint hand that shows the gesture of the step in progress: it comes once the
// screen has been left alone for a moment while one of its tools can be moved,
// and goes as soon as a finger touches the screen or the tools are done (their
// drag behaviour switched off or gone), so no hand outlasts its step.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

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

  void on_frame() override;

 private:
  bool a_tool_is_out() const;
  bool its_turn() const;

  double idle_ = 0;
};
