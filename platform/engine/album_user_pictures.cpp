/*
 * Tries the places that may name the folder in turn and returns the first usable path, without
 * checking that it exists. The settings file is read only when the environment gives no absolute
 * path. The overload without arguments runs the same search over the process environment.
 */
#include "platform/engine/album_user_pictures.h"

#include <cstdlib>
#include <string>

#include "platform/engine/regular_file.h"

namespace engine {

namespace {

constexpr std::size_t kMostSettingsBytes = 64 * 1024;
constexpr std::string_view kKey = "XDG_PICTURES_DIR=";

// The value of XDG_PICTURES_DIR in user-dirs.dirs text: "$HOME/yyy" or "/yyy",
// quoted; empty when the line is missing or of another form.
std::string pictures_line(const std::string& text, const std::string& home) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return {};
    line = line.substr(1, line.size() - 2);
    // Cuts the five characters of "$HOME" and keeps the slash: with home "/home/u", "$HOME/Photos"
    // gives "/home/u/Photos".
    if (line.starts_with("$HOME/")) return home + std::string(line.substr(5));
    if (line.starts_with("/")) return std::string(line);
    return {};
  }
  return {};
}

}  // namespace

std::string user_pictures_folder(const EnvironmentLookup& variable) {
  const std::string home = variable("HOME").value_or("");
  if (const std::string set = variable("XDG_PICTURES_DIR").value_or(""); set.starts_with("/")) return set;
  // Comes after the environment's own setting, which needs no home folder.
  if (home.empty()) return {};
  const std::string config = variable("XDG_CONFIG_HOME").value_or("");
  // A relative XDG_CONFIG_HOME is ignored like an empty one.
  const std::string settings = (config.empty() || config.front() != '/' ? home + "/.config" : config) + "/user-dirs.dirs";
  const FileText text = read_regular_file(settings, kMostSettingsBytes);
  // A settings file that cannot be read, or has no usable line, falls through to the default.
  if (text.error.empty())
    if (std::string folder = pictures_line(text.text, home); !folder.empty()) return folder;
  return home + "/Pictures";
}

std::string user_pictures_folder() {
  return user_pictures_folder([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  });
}

}  // namespace engine
