/*
 * Trims white space from both ends, checks the characters that remain, and only then converts
 * them, so an exponent, a plus sign or a word such as "inf" is refused before the conversion.
 */
#include "platform/engine/plain_decimal.h"

#include <cctype>
#include <cmath>

#include "platform/engine/decimal_chars.h"

namespace engine {

namespace {

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A minus passes only at index 0, so "1-2" fails; "5." and ".5" pass, while "-" and "." fail for
// want of a digit.
bool only_decimal_characters(std::string_view text) {
  int dots = 0;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) continue;
    if (c == '.') {
      ++dots;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    ++digits;
  }
  return dots <= 1 && digits > 0;
}

}  // namespace

std::optional<float> read_plain_decimal(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  if (!only_decimal_characters(text)) return std::nullopt;
  float value = 0;
  // Only digits and one dot are left, which every format reads alike.
  const auto [end, error] = decimal_from_chars(text.data(), text.data() + text.size(), value);
  // A result that leaves characters unread is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
