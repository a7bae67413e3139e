#include "app/script_file.h"

#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "platform/engine/excerpt.h"

namespace app {

std::string read_script_text(const std::string& file) {
  const std::string named = "--script: " + engine::excerpt(file);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) throw OptionsError("--script: cannot read " + engine::excerpt(file));
  if (!std::filesystem::is_regular_file(status)) throw OptionsError(named + " is not a regular file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw OptionsError("--script: cannot read " + engine::excerpt(file));
  // One byte more than allowed tells a file that is too long; the size on disk may not (files under /proc say 0).
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) throw OptionsError("--script: cannot read " + engine::excerpt(file));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes)
    throw OptionsError(named + " is longer than " + std::to_string(kMaxScriptBytes / 1024) + " KiB");
  return text;
}

}  // namespace app
