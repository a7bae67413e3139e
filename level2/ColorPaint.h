// The paint tool: a row of colour buttons, some unlocked by a rewarded ad. A chosen
// colour tints the paint particles at once, and half a second later swaps the
// bottle's picture and the colour that the painting lays; the menu takes the next
// choice 1.5 s after an accepted one. The first applied choice counts as a use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class ColorPaint : public engine::Component {
 public:
  std::vector<ui::Sprite> PaintBottle;       // the bottle's picture per colour, indexed like Buttons
  std::vector<engine::Color> PaintColor;     // the colour per button
  engine::ObjectRef Paint;                   // carries the paint decal the painting uses
  std::vector<engine::ObjectRef> Buttons;    // child 0 the marker, child 1 the highlight; may carry a lock badge
  engine::Ref<ui::Image> PaintBottleDefault; // the bottle; its parent, the holder, has tweens
  engine::Ref<fx::ParticleSystem> Particles; // takes the chosen colour
  std::int32_t BtnID = 0;                    // the locked colour waiting for its reward
  bool check = true;                         // false while a change runs
  std::int32_t previous = -1;                // the button pressed last, accepted or not
  bool a = true;                             // the first use is still to be counted

  void ChangeBottle(int i);
  engine::Routine Change(int i);
  void changeColor(int i);
  void DisableAnim();
  void getReward();

 private:
  void apply(int i);
  engine::GameObject& holder() const;
  engine::GameObject& button(int i) const;
};
