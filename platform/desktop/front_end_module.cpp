/*
 * Stands in for the SDL front end and forwards each call to the real one, which module() loads on
 * first use and keeps in loaded_. When loading fails, loaded_ stays null and each forwarding
 * method falls back to its own failure value. Pictures are tried as flat art before the module is
 * asked for.
 */
#include "platform/desktop/front_end_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

#include "platform/engine/excerpt.h"
#include "platform/frame/flat_svg.h"

namespace desktop {

namespace {
// Must match the extern "C" declaration in the header, whose unmangled name dlsym looks up; the
// pointer type below is taken from that same declaration.
constexpr const char* kEntryPoint = "atelier_make_front_end";
using MakeFrontEnd = decltype(&atelier_make_front_end);

// dlerror() returns null when it has no error to report, and a std::string must not be built from
// null.
std::string last_dl_error(const char* otherwise) {
  const char* error = dlerror();
  return error ? error : otherwise;
}


// The module made at the first need, tried once.
class ModuleFrontEnd : public frame::FrontEnd {
 public:
  // The log is held by reference and used at any later call, so it must outlive this object.
  ModuleFrontEnd(std::string module_path, std::string art_root, engine::Log& log)
      : module_path_(std::move(module_path)), art_root_(std::move(art_root)), log_(log) {}

  std::unique_ptr<frame::Window> open_window(int width, int height, bool vsync, const std::string& title) override {
    frame::FrontEnd* sdl = module();
    return sdl ? sdl->open_window(width, height, vsync, title) : nullptr;
  }
  bool save_png(engine::World& world, const std::string& path) override {
    if (frame::FrontEnd* sdl = module()) return sdl->save_png(world, path);
    log_.error("Screenshot " + engine::excerpt(path) + " not taken: there is no SDL front end to draw it");
    return false;
  }
  std::optional<std::string> photo_png(engine::World& world, frame::Rect device_area, int size) override {
    if (frame::FrontEnd* sdl = module()) return sdl->photo_png(world, device_area, size);
    log_.error("The pouch's photo was not taken: there is no SDL front end to draw it");
    return std::nullopt;
  }
  std::unique_ptr<fx::AudioBackend> open_audio(const std::string& sounds_root) override {
    frame::FrontEnd* sdl = module();
    return sdl ? sdl->open_audio(sounds_root) : nullptr;
  }
  std::shared_ptr<const ui::PixelBuffer> picture(const std::string& asset) override {
    if (std::shared_ptr<const ui::PixelBuffer> flat = frame::flat_art_pixels(art_root_, asset)) return flat;
    frame::FrontEnd* sdl = module();
    return sdl ? sdl->picture(asset) : nullptr;
  }

 private:
  frame::FrontEnd* module() {
    // Marked as tried before the attempt, so a failed load is neither repeated nor logged again.
    if (!std::exchange(tried_, true)) loaded_ = open_module();
    return loaded_.get();
  }
  std::unique_ptr<frame::FrontEnd> open_module() {
    // A bare file name would send dlopen searching the system's library folders; only our own file will do.
    if (module_path_.find('/') == std::string::npos)
      return refuse("the executable's folder is not known, so " + module_path_ + " cannot be found");
    // Bound now, so a module that does not fit this executable is refused here and not halfway through a frame.
    void* handle = dlopen(module_path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refuse(last_dl_error(module_path_.c_str()));
    const auto make = reinterpret_cast<MakeFrontEnd>(dlsym(handle, kEntryPoint));
    if (!make) {
      // Read before dlclose(), which can replace the pending error text.
      const std::string why = last_dl_error(kEntryPoint);
      dlclose(handle);
      return refuse(why);
    }
    // The handle is never closed: the object's virtual functions, its destructor included, are
    // code inside the module.
    return std::unique_ptr<frame::FrontEnd>(make(art_root_.c_str(), &log_));
  }
  std::unique_ptr<frame::FrontEnd> refuse(const std::string& why) {
    log_.error("The SDL front end cannot be loaded: " + why);
    return nullptr;
  }

  std::string module_path_;
  std::string art_root_;
  engine::Log& log_;
  bool tried_ = false;
  std::unique_ptr<frame::FrontEnd> loaded_;
};
}  // namespace

std::string front_end_module_path() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The bare name has no slash, so open_module() refuses it with its own message. Otherwise an
  // executable at /opt/game/atelier gives /opt/game/libatelier_sdl.so.
  if (error) return kFrontEndModule;
  return (self.parent_path() / kFrontEndModule).string();
}

// Opens nothing yet and never returns null, so a non-null result does not show that the module
// exists; that is learnt only from the calls made on it.
std::unique_ptr<frame::FrontEnd> load_front_end(const std::string& module_path, const std::string& art_root, engine::Log& log) {
  return std::make_unique<ModuleFrontEnd>(module_path, art_root, log);
}

}  // namespace desktop
