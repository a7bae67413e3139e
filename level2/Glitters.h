// The glitter tool: a row of glitter buttons, some unlocked by a rewarded ad. A
// chosen glitter becomes, half a second later, the texture the glitter brush paints;
// the menu takes the next choice 1.5 s after an accepted one. The first applied
// choice counts as a use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class Glitters : public engine::Component {
 public:
  std::vector<ui::Sprite> GlitterTexture;   // per button; its picture is what is painted
  std::vector<engine::ObjectRef> Buttons;   // child 0 the marker, child 1 the highlight; may carry a lock badge
  engine::Ref<ui::Image> GlitterBrush;      // the brush; its object has tweens and the glitter's paint decal
  std::int32_t BtnID = 0;                   // the locked glitter waiting for its reward
  bool check = true;                        // false while a change runs
  bool a = true;                            // the first use is still to be counted

  void ChangeTexture(int i);
  engine::Routine Change(int i);
  void DisableAnim();
  void getReward();

 private:
  void apply(int i);
  engine::GameObject& button(int i) const;
};
