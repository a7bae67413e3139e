/*
 * Reads a decimal number with std::from_chars where the library has it for floating point;
 * otherwise number_end first measures the text by hand and strtod converts just that piece.
 */
#include "platform/engine/decimal_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_digits(const char* at, const char* last) {
  while (at != last && is_digit(*at)) ++at;
  return at;
}

bool starts_with_word(const char* at, const char* last, std::string_view word) {
  if (static_cast<std::size_t>(last - at) < word.size()) return false;
  for (char letter : word) {
    const char c = *at++;
    if (c != letter && c != letter - 'a' + 'A') return false;
  }
  return true;
}

// Where the longest number that starts at `at` ends; `at` itself when none does.
const char* number_end(const char* first, const char* last) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  // "infinity" is tried before "inf", or the shorter match would end the number after three
  // letters.
  for (std::string_view word : {"infinity", "inf", "nan"})
    if (starts_with_word(at, last, word)) return at + word.size();
  const char* whole_end = skip_digits(at, last);
  const char* end = whole_end;
  if (end != last && *end == '.') end = skip_digits(end + 1, last);
  // A lone point counts as one character: "-." gives 1 == 1 and is no number, while "5." and ".5"
  // give 2 and pass.
  if (end - at == (end != whole_end ? 1 : 0)) return first;  // no digit at all
  if (end != last && (*end == 'e' || *end == 'E')) {
    const char* exponent = end + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    const char* exponent_end = skip_digits(exponent, last);
    // An exponent without digits is not taken, so "2e+" ends after the 2.
    if (exponent_end != exponent) end = exponent_end;
  }
  return end;
}

template <typename Number>
std::from_chars_result read_decimal(const char* first, const char* last, Number& value) {
  const char* end = number_end(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  // strtod needs a terminated string, and the copy keeps it from reading past end, as it would in
  // "0x10", where the number stops after the 0.
  const std::string text(first, end);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  const Number narrowed = static_cast<Number>(read);
  // For a float, "1e39" is finite as a double but infinite once narrowed, so it is out of range
  // and value stays untouched; a written "inf" is infinite in both and passes.
  if (errno == ERANGE || (std::isinf(narrowed) && !std::isinf(read)))
    return {end, std::errc::result_out_of_range};
  value = narrowed;
  return {end, std::errc()};
}
#else
template <typename Number>
std::from_chars_result read_decimal(const char* first, const char* last, Number& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace

std::from_chars_result decimal_from_chars(const char* first, const char* last, double& value) {
  return read_decimal(first, last, value);
}

std::from_chars_result decimal_from_chars(const char* first, const char* last, float& value) {
  return read_decimal(first, last, value);
}

}  // namespace engine
