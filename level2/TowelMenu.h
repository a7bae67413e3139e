// The towel page of Level 2's bottom bar: each button picks the towel's picture,
// some only after a rewarded ad. The first unlocked lockable towel chosen on the
// page also asks for an interstitial. Towel choices are only a look; they do not
// count as decorating uses.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class TowelMenu : public engine::Component {
 public:
  std::vector<ui::Sprite> Towel;           // the towel pictures, indexed like Buttons
  std::vector<engine::ObjectRef> Buttons;  // child 0 the marker, child 1 the highlight; may carry a lock badge
  engine::Ref<ui::Image> TowelDefault;     // the towel tool's picture, with tweens
  bool check = true;                       // false while a change runs
  std::int32_t BtnID = 0;                  // the locked towel waiting for its reward
  bool oneTime = false;                    // the page has asked for its interstitial

  void ChangeTowel(int i);
  engine::Routine Change(int i);
  void getReward();

 private:
  void apply(int i);
  engine::GameObject& button(int i) const;
};
