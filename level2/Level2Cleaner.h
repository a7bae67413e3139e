// The water pump of Level 2's washing step: ten water spots come into view one
// after another on the pouch, and each one the pump touches gets a water drop;
// after the tenth the pump leaves and the towel step is due.
#pragma once

#include "game/WashTool.h"
#include "platform/fx/audio_clip.h"

class Level2Cleaner : public level_kit::WashTool {
 public:
  using WashTool::i;   // spots done
  fx::AudioClip clip;  // played once at each spot

  Level2Cleaner();

 private:
  const fx::AudioClip& spot_clip() const override { return clip; }
};
