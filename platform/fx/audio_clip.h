// A sound as content names it: a file under content/sounds and its length.
#pragma once

#include <string>

namespace fx {

struct AudioClip {
  std::string asset;   // e.g. "glue.ogg"; empty: no sound
  double seconds = 0;  // how long one play lasts
  bool empty() const { return asset.empty(); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace fx
