// The folder where the player keeps pictures, by the desktop's rules (XDG user
// directories): XDG_PICTURES_DIR from user-dirs.dirs in $XDG_CONFIG_HOME (or
// ~/.config) unless the environment sets it, else ~/Pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// `variable` reads the environment (a test passes its own).
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Empty when there is no home folder to find it from.
std::string user_pictures_folder(const EnvironmentLookup& variable);
std::string user_pictures_folder();

}  // namespace engine
