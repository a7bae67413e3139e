// A two-object toggle: each press shows one of its two objects and hides the
// other, on the next frame.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class FadeInOut : public engine::Component {
 public:
  engine::ObjectRef Item1;
  engine::ObjectRef Item2;
  bool isEnable = false;  // true while Item2 is the one shown

  void Fade();

 private:
  engine::Routine flip();
};
