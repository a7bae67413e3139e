// The game's handler of a scratch-off surface's progress reports, on the object of
// the reporter, serving both levels: once the erased share, rounded to a whole
// percentage with halves to the even neighbour, reaches 100, it ends the level's
// brush and puts the dirt layer away, which also stops the reports.
#pragma once

#include <cstdint>

#include "platform/engine/component.h"

class ScratchProgressHandler : public engine::Component {
 public:
  std::int32_t Progress = 0;  // the last erased percentage

  void on_started() override;
  // A progress report: `erased_share` from 0 to 1.
  void report(float erased_share);
};
