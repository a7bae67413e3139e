// What a log line quotes of outside text (an option's value, a script's
// word, a path): on one line, and at most a few hundred characters of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kExcerptLength = 200;  // characters of the input kept

// The text with line breaks and other control characters written as escapes
// (\n, \t, \xNN), cut after kExcerptLength characters with a note of the full length.
std::string excerpt(std::string_view text);

}  // namespace engine
