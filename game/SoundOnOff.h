// The sound toggle button: shows the speaker picture of the current setting and
// flips the setting on each press.
#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

class SoundOnOff : public engine::Component {
 public:
  std::array<ui::Sprite, 2> Button;  // [0] while sound is on, [1] while it is off
  engine::Ref<ui::Image> Sound;      // shows the current picture
  bool val = true;                   // what the next press applies: true turns sound off

  void on_started() override;
  void Sounds();
};
