// The pattern tool: six ready-made patterns for the chosen pouch, one shown at a
// time; some pattern buttons are unlocked by a rewarded ad. Every press applies at
// once; the first applied choice counts as a use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class Patterns : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Pattern;  // by pouch; six children, patterns 0 to 5, each with an animator
  std::vector<engine::ObjectRef> Buttons;  // button i shows pattern i; child 0 the marker, child 1 the highlight
  std::int32_t BtnID = 0;                  // the locked pattern waiting for its reward
  bool a = true;                           // the first use is still to be counted

  void on_started() override;

  void EnablePattern(int i);
  void DisablePattern();
  void DisableAnim();
  void getReward();

 private:
  void show(int i);
  engine::GameObject& patterns() const;
  engine::GameObject& button(int i) const;
};
