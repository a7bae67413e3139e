/*
 * Text conversions that depend only on their arguments.
 */
#include "platform/engine/store_text.h"

#include <charconv>
#include <ctime>

namespace engine {

std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "12x" leaves `stop` short of `end`
  // and is refused.
  if (text.empty() || error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
  return value;
}

std::string utc_stamp(std::int64_t ms) {
  // Whole seconds: the division drops the remainder, so 1999 ms gives second 1.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace engine
