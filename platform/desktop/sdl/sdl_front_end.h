// The front end on SDL: the game's window with its audio device, off-screen
// screenshots and art decoding, sharing one art library and one set of fonts.
// Built into the module that the run loads on demand, and into the library
// that the tests link.
#pragma once

#include <string>

#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
#include "platform/frame/front_end.h"

namespace desktop {

class SdlFrontEnd : public frame::FrontEnd {
 public:
  SdlFrontEnd(std::string art_root, engine::Log& log);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  std::unique_ptr<frame::Window> open_window(int width, int height, bool vsync, const std::string& title) override;
  bool save_png(engine::World& world, const std::string& path) override;
  std::optional<std::string> photo_png(engine::World& world, frame::Rect device_area, int size) override;
  std::unique_ptr<fx::AudioBackend> open_audio(const std::string& sounds_root) override;
  std::shared_ptr<const ui::PixelBuffer> picture(const std::string& asset) override;

 private:
  engine::Log& log_;
  ArtLibrary art_;
  FontLibrary fonts_;
  OffscreenRenderer offscreen_;
};

}  // namespace desktop
