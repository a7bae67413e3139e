// Opens the SDL front end module shipped beside the executable, at the first
// need of it: a window, a screenshot, sound, or the pixels of art that only
// SDL can decode. Flat SVG art (flat_svg.h) is rasterised without it, so a
// headless run that paints with such art starts no SDL at all. A module once
// opened stays for the life of the process: what it made (pixels, sounds
// handed to the world) may outlive the run that asked for it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/log.h"
#include "platform/frame/front_end.h"

namespace desktop {

// The module's file name, as the build makes it (platform/CMakeLists.txt).
inline constexpr const char* kFrontEndModule = "libatelier_sdl.so";

// Where the module is: the running executable's folder, then kFrontEndModule.
std::string front_end_module_path();
// A front end that loads the module at `module_path` when it first needs it.
// When the module cannot be loaded, one error line says why, that once, and
// every call that needed it fails as a front end's calls fail (no window, no
// screenshot, no audio device, no pixels).
std::unique_ptr<frame::FrontEnd> load_front_end(const std::string& module_path, const std::string& art_root, engine::Log& log);

}  // namespace desktop

// The SDL module's one entry point: a front end drawing art from `art_root` and
// reporting to `log`, owned by the caller.
extern "C" frame::FrontEnd* atelier_make_front_end(const char* art_root, engine::Log* log);
