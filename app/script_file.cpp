#include "app/script_file.h"

#include <filesystem>

#include "app/options.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/regular_file.h"

namespace app {

// Read in one go with the check of what the file is (engine::read_regular_file),
// so nothing put in its place meanwhile is read, and a FIFO is never waited on.
std::string read_script_text(const std::string& file) {
  const std::string named = "--script: " + engine::excerpt(file);
  if (const std::string kind = engine::irregular_kind(file); !kind.empty())
    throw OptionsError(named + " is not a regular file (it is " + kind + ")");
  engine::FileText script = engine::read_regular_file(file, kMaxScriptBytes);
  if (script.error.empty()) return std::move(script.text);
  std::error_code unknown_size;
  if (std::filesystem::file_size(file, unknown_size) > kMaxScriptBytes && !unknown_size)
    throw OptionsError(named + " is longer than " + std::to_string(kMaxScriptBytes / 1024) + " KiB");
  throw OptionsError("--script: cannot read " + engine::excerpt(file) + " (" + script.error + ")");
}

}  // namespace app
