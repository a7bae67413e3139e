// The bottom bar of Level 2: one page per menu button (the towel choices in step 1,
// then one page per decorating tool). Every page switch plays the next voice cue,
// and half a second after a switch the step controller takes decorating presses again.
#pragma once

#include <cstdint>
#include <vector>

#include "game/RotatingCue.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

class BotomBarLevel2 : public engine::Component {
 public:
  std::vector<engine::ObjectRef> BottomMenu;  // the pages, numbered like the menu buttons
  bool first = false;                         // a page has been shown
  std::int32_t previous = 0;                  // the page shown last

  void ChangeMenu(int i);
  engine::Routine Change(int i);

 private:
  RotatingCue j;  // the voice cue of the next switch: 1, 2, 3, 4, 0, 1, ... over the whole stay
};
