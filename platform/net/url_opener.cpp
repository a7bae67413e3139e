/*
 * Decides whether a web address may be opened, and hands accepted ones to a replaceable opener.
 * The check runs cheapest first: length, then scheme and host, then a walk that decodes one UTF-8
 * character at a time and stops at the first refusal. UrlOpening applies it before its opener and
 * publishes the outcome either way.
 */
#include "platform/net/url_opener.h"

#include <cctype>
#include <optional>

#include "platform/engine/world.h"

namespace net {

namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool has_web_scheme_and_host(std::string_view url) {
  std::string_view rest;
  if (starts_with_ignoring_case(url, "https://")) {
    rest = url.substr(8);
  } else if (starts_with_ignoring_case(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/';
}

struct CodePoint {
  char32_t value;
  std::size_t length;  // in bytes
};

// The UTF-8 character that starts at `at`; nothing for a stray, cut, overlong or
// surrogate sequence, so that no disguised control character slips through.
std::optional<CodePoint> code_point_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return CodePoint{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  if ((lead & 0xe0) == 0xc0) {
    length = 2;
    value = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3;
    value = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // `at` must lie inside `text`, or this unsigned subtraction would wrap.
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xc0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3f);
  }
  // Indexed by length in bytes. The bytes c0 af decode to 0x2f, below the 0x80 a two-byte form
  // must reach, so they are refused as overlong.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallestOfLength[length] || value > 0x10ffff) return std::nullopt;
  if (value >= 0xd800 && value <= 0xdfff) return std::nullopt;
  return CodePoint{value, length};
}

// Spaces and control characters end an address or break a log line; the
// direction marks, embeddings, overrides and isolates reorder how it reads.
bool is_refused_character(char32_t c) {
  if (c <= 0x20 || (c >= 0x7f && c <= 0x9f)) return true;
  if (c == 0x061c || c == 0x200e || c == 0x200f) return true;
  if (c >= 0x2028 && c <= 0x202e) return true;  // line and paragraph separators, embeddings, overrides
  return c >= 0x2066 && c <= 0x2069;
}

}  // namespace

static_assert(kMaxUrlBytes == 2048, "the refusal names the limit");

std::optional<std::string_view> why_not_openable(std::string_view url) {
  if (url.size() > kMaxUrlBytes) return "longer than 2048 bytes";
  if (!has_web_scheme_and_host(url)) return "not an http or https address";
  for (std::size_t at = 0; at < url.size();) {
    const std::optional<CodePoint> point = code_point_at(url, at);
    if (!point) return "not well-formed UTF-8";
    if (is_refused_character(point->value)) return "holds a space, a control character or a text-direction character";
    // A decoded length is at least 1, so the walk always advances.
    at += point->length;
  }
  return std::nullopt;
}

UrlOpening::UrlOpening(engine::World& world) : world_(world), opener_(std::make_unique<ReportOnlyUrlOpener>()) {}

bool UrlOpening::open(const std::string& url) {
  // The && keeps a refused address from reaching the opener; `opened` is then false, as when the
  // opener itself declines.
  const bool opened = is_openable_url(url) && opener_->open(url);
  world_.trace().publish("url", {{"url", url}, {"opened", opened}});
  return opened;
}

// Destroys the previous opener. The new one must not be null, since open() calls through it
// unchecked.
void UrlOpening::set_opener(std::unique_ptr<UrlOpener> opener) { opener_ = std::move(opener); }

}  // namespace net
