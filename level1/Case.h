// For one pouch shape, the finished pouch covered with each design's fabric,
// indexed by design.
#pragma once

#include <vector>

#include "platform/ui/sprite.h"

struct Case {
  std::vector<ui::Sprite> _sprites;
};
