/*
 * Pulls the elements out of SVG text one tag at a time and turns attribute strings into numbers.
 * The reading is strict: text that does not fit the small grammar gives no value rather than a
 * guess. Elements come from a cursor that moves only forward, and a malformed tag or an unclosed
 * comment ends the reading for good. The picture's size is worked out from the first element
 * alone, through the same number readers.
 */
#include "platform/frame/svg_reader.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace frame {

namespace {
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// `at` must not be past the end of `text`, or the unsigned subtraction wraps round.
bool starts_with(std::string_view text, std::size_t at, std::string_view head) {
  return text.size() - at >= head.size() && text.substr(at, head.size()) == head;
}

// The digits from `at` on, as a whole number, moving `at` past them; false for none.
bool read_digits(std::string_view text, std::size_t& at, double& value, int& count) {
  // Summed as a double, so a long run of digits loses precision instead of overflowing an integer.
  value = 0;
  count = 0;
  for (; at < text.size() && is_digit(text[at]); ++at, ++count) value = value * 10 + (text[at] - '0');
  return count > 0;
}

}  // namespace

std::optional<double> svg_number(std::string_view text) {
  std::size_t at = 0;
  double sign = 1;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) sign = text[at++] == '-' ? -1 : 1;
  double whole = 0, fraction = 0;
  int whole_digits = 0, fraction_digits = 0;
  // The result is ignored because ".5" has no whole digits; "5." passes as well, while a lone "."
  // is turned down below.
  read_digits(text, at, whole, whole_digits);
  if (at < text.size() && text[at] == '.') {
    ++at;
    read_digits(text, at, fraction, fraction_digits);
  }
  if (whole_digits == 0 && fraction_digits == 0) return std::nullopt;
  // Whole part and fraction apart, as SVG libraries read them: the same text gives the same value.
  double value = whole + (fraction_digits > 0 ? fraction / std::pow(10.0, fraction_digits) : 0.0);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    double exponent_sign = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponent_sign = text[at++] == '-' ? -1 : 1;
    double exponent = 0;
    int exponent_digits = 0;
    // An exponent mark needs digits after it, so "1em" fails here. "1.5e2" goes on as 1.5 times
    // 100, which is 150.
    if (!read_digits(text, at, exponent, exponent_digits) || exponent > 300) return std::nullopt;
    value *= std::pow(10.0, exponent_sign * exponent);
  }
  // The whole text has to be used up: a unit, a percent sign or a trailing space makes it no
  // number.
  if (at != text.size() || !std::isfinite(value)) return std::nullopt;
  return sign * value;
}

// Any run of spaces and commas counts as one separator, so "0,0 , 16 16" gives four numbers. Empty
// text gives an empty list, not a failure. Numbers run together, as in "1-2", are refused.
std::optional<std::vector<double>> svg_numbers(std::string_view text) {
  std::vector<double> numbers;
  const auto separator = [](char c) { return is_space(c) || c == ','; };
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && separator(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !separator(text[at])) ++at;
    if (start == at) break;
    const std::optional<double> n = svg_number(text.substr(start, at - start));
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

std::optional<double> svg_pixels(std::string_view text) {
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  // "16px" and "16" both give 16; other units stay in the text and make svg_number fail.
  if (text.size() > 2 && text.ends_with("px")) text.remove_suffix(2);
  return svg_number(text);
}

std::optional<SvgElement> SvgElements::fail() {
  // The flag makes the failure last, as next() checks it before reading on; reaching the end of
  // the text normally leaves it unset.
  broken_ = true;
  at_ = text_.size();
  return std::nullopt;
}

bool SvgElements::stop() {
  fail();
  return false;
}

bool SvgElements::skip_to_tag() {
  for (;;) {
    at_ = text_.find('<', at_);
    if (at_ == std::string_view::npos) {
      at_ = text_.size();
      return false;
    }
    if (starts_with(text_, at_, "<!--")) {
      // The search starts after the opening mark, so that the dashes of "<!-->" are not taken for
      // the comment's end as well.
      const std::size_t end = text_.find("-->", at_ + 4);
      if (end == std::string_view::npos) return stop();
      at_ = end + 3;
    } else if (starts_with(text_, at_, "<?")) {
      const std::size_t end = text_.find("?>", at_ + 2);
      if (end == std::string_view::npos) return stop();
      at_ = end + 2;
    } else {
      return true;
    }
  }
}

std::optional<SvgElement> SvgElements::next() {
  if (broken_ || !skip_to_tag()) return std::nullopt;
  ++at_;
  SvgElement element;
  // A closing tag comes back as an element of its own, its name led by a slash: "/svg". A
  // self-closing tag gives just the one element, with nothing to tell it from an opening tag.
  if (at_ < text_.size() && text_[at_] == '/') element.name = text_[at_++];
  const std::size_t name_start = at_;
  while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
  if (at_ == name_start) return fail();  // "<!DOCTYPE", "<![CDATA[", or no name at all
  element.name += text_.substr(name_start, at_ - name_start);
  for (;;) {
    while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    if (at_ >= text_.size()) return fail();
    if (text_[at_] == '>') break;
    if (starts_with(text_, at_, "/>")) {
      // Steps over the slash only; the shared step after the loop passes the '>' for both endings.
      ++at_;
      break;
    }
    const std::size_t key_start = at_;
    while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
    const std::string key(text_.substr(key_start, at_ - key_start));
    while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    if (key.empty() || at_ + 1 >= text_.size() || text_[at_] != '=') return fail();
    ++at_;
    while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return fail();
    const char quote = text_[at_++];
    // The value runs to the same kind of quote that opened it, so it may hold '>' or the other
    // quote. Entities in it are kept as written.
    const std::size_t end = text_.find(quote, at_);
    if (end == std::string_view::npos) return fail();
    // An attribute given twice fails the whole reading, as emplace does not replace the first.
    if (!element.attributes.emplace(key, std::string(text_.substr(at_, end - at_))).second) return fail();
    at_ = end + 1;
  }
  ++at_;
  return element;
}

std::optional<SvgSize> svg_size(std::string_view text) {
  SvgElements elements(text);
  const std::optional<SvgElement> root = elements.next();
  if (!root || root->name != "svg") return std::nullopt;
  const auto given = [&](const char* name) -> const std::string* {
    const auto it = root->attributes.find(name);
    return it == root->attributes.end() ? nullptr : &it->second;
  };
  std::vector<double> view_box;
  if (const std::string* box = given("viewBox")) {
    std::optional<std::vector<double>> numbers = svg_numbers(*box);
    // A viewBox that is present but malformed refuses the picture, even when width and height are
    // both given.
    if (!numbers || numbers->size() != 4) return std::nullopt;
    view_box = std::move(*numbers);
  }
  // A missing width or height is the viewBox's.
  const auto side = [&](const char* name, std::size_t box_index) -> std::optional<double> {
    // A given length that cannot be read, such as "100%", gives no size; it does not fall back to
    // the viewBox.
    if (const std::string* length = given(name)) return svg_pixels(*length);
    if (view_box.empty()) return std::nullopt;
    return view_box[box_index];
  };
  // Indexes 2 and 3 are the viewBox's width and height: "0 0 24 12.5" alone gives 24 x 13.
  const std::optional<double> width = side("width", 2);
  const std::optional<double> height = side("height", 3);
  constexpr double kMostPixels = 1 << 16;
  // The bounds are checked before the casts below, which keeps the values within an int.
  if (!width || !height || !(*width > 0) || !(*height > 0) || *width > kMostPixels || *height > kMostPixels)
    return std::nullopt;
  // Sizes are single precision in SVG libraries, rounded up to whole pixels.
  return SvgSize{static_cast<int>(std::ceil(static_cast<float>(*width))),
                 static_cast<int>(std::ceil(static_cast<float>(*height)))};
}

}  // namespace frame
