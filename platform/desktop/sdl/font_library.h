// The game's typeface (DejaVu Sans from fonts-dejavu-core) opened at the pixel
// sizes texts are drawn at, regular or bold, with or without an outline.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/log.h"

namespace desktop {

inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

class FontLibrary {
 public:
  explicit FontLibrary(engine::Log& log, std::string folder = kFontFolder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at `pixels`, or null (reported once) when the font file cannot be opened.
  TTF_Font* font(int pixels, bool bold, int outline);

 private:
  struct Closer {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  engine::Log& log_;
  std::string folder_;
  bool ready_ = false;
  bool reported_ = false;
  std::map<std::tuple<int, bool, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace desktop
