// Decimal numbers read as std::from_chars reads them, for the floating-point
// overloads the browser build's library lacks: no leading space or '+', the
// number ends at the first character that cannot continue it, and a number too
// large for a double is out of range.
#pragma once

#include <charconv>

namespace engine {

std::from_chars_result decimal_from_chars(const char* first, const char* last, double& value);
std::from_chars_result decimal_from_chars(const char* first, const char* last, float& value);

}  // namespace engine
