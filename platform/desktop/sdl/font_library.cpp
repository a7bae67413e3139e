/*
 * Opens the typeface on demand and caches each TTF_Font under its pixel size, weight and outline,
 * so a repeated request costs only a map lookup. The cache owns the fonts; callers get plain
 * pointers that stay valid until the library is destroyed.
 */
#include "platform/desktop/sdl/font_library.h"

#include <algorithm>
#include <utility>

namespace desktop {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
}  // namespace

FontLibrary::FontLibrary(engine::Log& log, std::string folder) : log_(log), folder_(std::move(folder)) {
  // TTF_Init counts its callers, so every library pairs it with its own TTF_Quit.
  ready_ = TTF_Init() == 0;
  if (!ready_) log_.error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts are closed while SDL_ttf is still up.
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixels, bool bold, int outline) {
  // Clamped before the key is built, so requests for 600 and 900 pixels share the 512 entry.
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  const auto key = std::make_tuple(pixels, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  const std::string path = folder_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* opened = ready_ ? TTF_OpenFont(path.c_str(), pixels) : nullptr;
  if (!opened) {
    if (!std::exchange(reported_, true))
      log_.error("Font '" + path + "' cannot be opened (" + TTF_GetError() + "); texts are not drawn");
    return nullptr;
  }
  TTF_SetFontOutline(opened, outline);
  return fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(opened)).first->second.get();
}

}  // namespace desktop
