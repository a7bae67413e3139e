/*
 * Escapes keys into text and reads them back, byte by byte. Both directions share is_plain, so the
 * reader can refuse an escape the writer would not have made, which keeps one text per key.
 */
#include "platform/engine/preference_key_text.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Changing this set makes the reader refuse texts already written for keys that hold the changed
// characters.
bool is_plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string preference_key_text(std::string_view key) {
  std::string text;
  for (const char c : key) {
    if (is_plain(c)) {
      text += c;
      continue;
    }
    // Unsigned first, since a negative char would index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    text += '%';
    text += kHex[byte >> 4];
    text += kHex[byte & 0xf];
  }
  return text;
}

std::optional<std::string> preference_key_from_text(std::string_view text) {
  std::string key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_plain(text[i])) {
      key += text[i];
      continue;
    }
    // Two characters must follow the '%': in "%4" the size is 2, and 0 + 2 >= 2 refuses it.
    if (text[i] != '%' || i + 2 >= text.size()) return std::nullopt;
    const int high = hex_value(text[i + 1]);
    const int low = hex_value(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char c = static_cast<char>(high * 16 + low);
    // "%41" gives 4 * 16 + 1 = 65, a plain 'A', so it is refused.
    if (is_plain(c)) return std::nullopt;
    key += c;
    i += 2;
  }
  return key;
}

}  // namespace engine
