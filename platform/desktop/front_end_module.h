// Opens the SDL front end module shipped beside the executable. A module once
// opened stays for the life of the process: what it made (pixels, sounds handed
// to the world) may outlive the run that asked for it.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop/front_end.h"
#include "platform/engine/log.h"

namespace desktop {

// The module's file name, as the build makes it (platform/CMakeLists.txt).
inline constexpr const char* kFrontEndModule = "libatelier_sdl.so";

// Where the module is: the running executable's folder, then kFrontEndModule.
std::string front_end_module_path();
// A front end made by the module at `module_path`; null, with one error line
// saying why, when the module cannot be loaded.
std::unique_ptr<FrontEnd> load_front_end(const std::string& module_path, const std::string& art_root, engine::Log& log);

}  // namespace desktop
