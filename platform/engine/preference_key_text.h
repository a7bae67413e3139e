// A preference key as plain text for a store whose keys are text (the
// browser's): every byte but letters, digits, '_', '-' and '.' as %XX, so any
// key, spaces, quotes, a NUL or bytes that are not UTF-8 included, comes back
// as it went in, and two keys never share a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string preference_key_text(std::string_view key);
// The key a text stands for; nothing when it is not a text preference_key_text
// makes (a stray character, a lowercase or broken %XX, a byte written as %XX
// that needs no escape).
std::optional<std::string> preference_key_from_text(std::string_view text);

}  // namespace engine
