// What the back key does while this panel is shown: it goes back to the panel the
// player came from, or asks first when going back would throw work away or quit.
#pragma once

#include "game/QuestionCard.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class BackStep : public engine::Component {
 public:
  engine::ObjectRef Previous;          // shown in this panel's place; none: the panel only closes
  engine::Ref<QuestionCard> Question;  // asked instead of going back, when set

  void Back();
};
