/*
 * Cuts the text first and then escapes what is kept byte by byte, so the result can be longer than
 * the kept input.
 */
#include "platform/engine/excerpt.h"

#include <cstdio>

namespace engine {

namespace {
void append_escaped(std::string& out, char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass through unescaped.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7f) {
    out += c;
    return;
  }
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

// Where to cut so that a character of several bytes (UTF-8) stays whole.
std::size_t cut_at(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
  return at;
}
}  // namespace

std::string excerpt(std::string_view text) {
  const bool long_text = text.size() > kExcerptLength;
  // cut_at reads text[200], which exists only because the text is longer than that. A three-byte
  // character starting at 199 moves the cut back to 199.
  const std::string_view kept = long_text ? text.substr(0, cut_at(text, kExcerptLength)) : text;
  std::string out;
  for (char c : kept) append_escaped(out, c);
  if (long_text) out += "... (" + std::to_string(text.size()) + " characters)";
  return out;
}

}  // namespace engine
