// The towel of step 1: each contact with a water drop fades it; a faded drop goes
// with its spot and takes a tenth of the dirt overlay with it; after ten drops the
// towelling step is done. While the towel is out, the towel bar offers pictures.
#pragma once

#include "game/TowelTool.h"

class Towel : public level_kit::TowelTool {
 public:
  Towel();

 private:
  void on_towel_out() override;
};
