// A text read as a plain decimal number ("2", "1.5", "-0.25"), as the game reads
// version texts: surrounding white space is allowed, anything else (a second
// dot, letters, an empty text) makes it no number at all.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

std::optional<float> read_plain_decimal(std::string_view text);

}  // namespace engine
