// Writing a file that is either there whole or not there at all: the bytes go to
// a temporary name beside the target, are synced, and only then renamed into
// place, so a full disk or a kill never leaves a truncated file under the name.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Empty on success; otherwise why the file could not be written (nothing is left
// under `path` or the temporary name then).
std::string write_complete_file(const std::string& path, std::string_view bytes);

}  // namespace desktop
