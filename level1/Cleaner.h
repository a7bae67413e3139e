// The water pump of step 0: ten water spots come into view one after another,
// and each one the pump touches gets a water drop; after the tenth the washing
// step is done and the towel is due.
#pragma once

#include "game/WashTool.h"
#include "platform/fx/audio_clip.h"

class Cleaner : public level_kit::WashTool {
 public:
  fx::AudioClip Clip;  // played once at each spot

  Cleaner();

 private:
  const fx::AudioClip& spot_clip() const override { return Clip; }
};
