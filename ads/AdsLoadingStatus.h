// Where one ad format stands with its network; the provider keeps one per format.
#pragma once

#include <cstdint>

enum class AdsLoadingStatus : std::int32_t {
  NotLoaded = 0,
  Loading = 1,
  Loaded = 2,
  NoInventory = 3,
};
