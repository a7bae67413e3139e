/*
 * Hands each front end request to the object that does the work, giving windows and off-screen
 * pictures the same art library and fonts.
 */
#include "platform/desktop/sdl/sdl_front_end.h"

#include <SDL2/SDL_image.h>

#include "platform/desktop/front_end_module.h"
#include "platform/desktop/sdl/game_window.h"
#include "platform/desktop/sdl/mixer_audio_backend.h"

namespace desktop {

// The off-screen renderer keeps references to the art and the fonts, so those members must stay
// declared before it: they are then built first and destroyed last.
SdlFrontEnd::SdlFrontEnd(std::string art_root, engine::Log& log)
    : log_(log), art_(std::move(art_root), log), fonts_(log), offscreen_(art_, fonts_) {
  IMG_Init(IMG_INIT_PNG);
}

SdlFrontEnd::~SdlFrontEnd() { IMG_Quit(); }

std::unique_ptr<frame::Window> SdlFrontEnd::open_window(int width, int height, bool vsync, const std::string& title) {
  return GameWindow::open(width, height, vsync, title, art_, fonts_, log_);
}

bool SdlFrontEnd::save_png(engine::World& world, const std::string& path) { return offscreen_.save_png(world, path); }

std::optional<std::string> SdlFrontEnd::photo_png(engine::World& world, frame::Rect device_area, int size) {
  return offscreen_.photo_png(world, device_area, size);
}

std::unique_ptr<fx::AudioBackend> SdlFrontEnd::open_audio(const std::string& sounds_root) {
  return MixerAudioBackend::open(sounds_root, log_);
}

std::shared_ptr<const ui::PixelBuffer> SdlFrontEnd::picture(const std::string& asset) { return art_.pixels(asset); }

}  // namespace desktop

// The caller owns the returned object. Neither pointer may be null, and the log must outlive the
// front end, which keeps a reference to it.
frame::FrontEnd* atelier_make_front_end(const char* art_root, engine::Log* log) {
  return new desktop::SdlFrontEnd(art_root, *log);
}
