// A yes-or-no question on a card over the screen ("Leave this pouch?"): No, or Esc
// while it is open, closes it; Yes closes it and does what the scene wired to it.
#pragma once

#include <functional>

#include "platform/engine/component.h"

class QuestionCard : public engine::Component {
 public:
  std::function<void()> OnYes;

  void Ask();
  void Yes();
  void No();
  bool is_open() const;
};
