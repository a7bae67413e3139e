// The texts the game's text stores are made of (the browser's preferences and
// album rows): whole numbers read strictly, and the UTC time stamp in the name
// of what is kept aside.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A whole decimal number from `low` to `high`, nothing around it.
std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t low, std::int64_t high);

// "YYYYMMDD-HHMMSS" of the UTC time `ms` milliseconds after the epoch.
std::string utc_stamp(std::int64_t ms);

}  // namespace engine
