// The towel of Level 2: each contact with a water drop fades it; a faded drop goes
// with its spot and takes a tenth of the dust overlay with it. After ten drops the
// towel and the towel page close, an interstitial is asked for and the brushing
// step is due.
#pragma once

#include "game/TowelTool.h"

class Level2Towel : public level_kit::TowelTool {
 public:
  using TowelTool::i;  // drops removed

  Level2Towel();

 private:
  void on_step_reported() override;
};
