// Reading the file of --script: only a regular file, and at most kMaxScriptBytes
// of it; anything else (a folder, a device, a file that cannot be read) is a bad
// argument.
#pragma once

#include <cstddef>
#include <string>

namespace app {

inline constexpr std::size_t kMaxScriptBytes = 1 << 20;

// The whole text of the script file; throws OptionsError when it cannot be had.
std::string read_script_text(const std::string& file);

}  // namespace app
