// The towel bar shown with the towel: each button picks a towel picture, some only
// after a rewarded ad. The picture is only a look; the towelling is the same.
// Hiding the bar asks for an interstitial.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class BottomBar : public engine::Component {
 public:
  std::vector<ui::Sprite> Towels;           // indexed like Buttons
  engine::Ref<ui::Image> Towel;             // the towel tool's picture, with tweens
  std::vector<engine::ObjectRef> Buttons;   // child 0 the selection marker, child 1 the highlight
  std::int32_t BtnID = 0;                   // the locked towel waiting for its reward

  void on_started() override;
  void on_disabled() override;

  void ChangeTowel(int i);
  void DefaultTowel();
  void getReward();
  void DisableAnim();
  engine::Routine TowelChange(int i);

 private:
  void choose(int i);
  engine::GameObject& button(int i) const;
};
