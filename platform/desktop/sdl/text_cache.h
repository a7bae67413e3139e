// Rendered texts for one SDL renderer: each distinct text, size, weight, wrap
// width and alignment is rendered once (white, tinted when drawn) and kept while
// it is still being drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/ui/text.h"

namespace desktop {

struct TextStyle {
  int pixels = 0;
  bool bold = false;
  int wrap_width = 0;  // pixels; lines break to fit
  ui::TextAlign align = ui::TextAlign::center;
  int outline = 0;     // pixels of outline around the glyphs; 0: the glyphs themselves
  auto key() const { return std::make_tuple(pixels, bold, wrap_width, static_cast<int>(align), outline); }
};

struct RenderedText {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  // Texts not drawn for this many frames are let go.
  static constexpr std::uint64_t kKeepFrames = 120;

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts);

  RenderedText render(const std::string& text, const TextStyle& style);
  // Marks the end of a drawn frame and lets go of texts no longer drawn.
  void end_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    std::uint64_t last_used = 0;
  };
  using Key = std::tuple<std::string, std::tuple<int, bool, int, int, int>>;

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
