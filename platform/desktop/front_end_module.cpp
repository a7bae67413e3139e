#include "platform/desktop/front_end_module.h"

#include <dlfcn.h>

#include <filesystem>

namespace desktop {

namespace {
constexpr const char* kEntryPoint = "atelier_make_front_end";
using MakeFrontEnd = decltype(&atelier_make_front_end);

std::unique_ptr<FrontEnd> refuse(engine::Log& log, const std::string& why) {
  log.error("The SDL front end cannot be loaded: " + why);
  return nullptr;
}

std::string last_dl_error(const char* otherwise) {
  const char* error = dlerror();
  return error ? error : otherwise;
}
}  // namespace

std::string front_end_module_path() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kFrontEndModule;
  return (self.parent_path() / kFrontEndModule).string();
}

std::unique_ptr<FrontEnd> load_front_end(const std::string& module_path, const std::string& art_root, engine::Log& log) {
  // A bare file name would send dlopen searching the system's library folders; only our own file will do.
  if (module_path.find('/') == std::string::npos)
    return refuse(log, "the executable's folder is not known, so " + module_path + " cannot be found");
  // Bound now, so a module that does not fit this executable is refused here and not halfway through a frame.
  void* module = dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return refuse(log, last_dl_error(module_path.c_str()));
  const auto make = reinterpret_cast<MakeFrontEnd>(dlsym(module, kEntryPoint));
  if (!make) {
    const std::string why = last_dl_error(kEntryPoint);
    dlclose(module);
    return refuse(log, why);
  }
  return std::unique_ptr<FrontEnd>(make(art_root.c_str(), &log));
}

}  // namespace desktop
