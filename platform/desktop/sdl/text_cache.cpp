/*
 * Looks a text up by its characters and style, renders it on a miss and hands out the cached
 * texture with its size. render() marks an entry with the current frame number and end_frame()
 * advances that number, so end_frame() belongs once after each drawn frame. The textures stay
 * owned by the cache.
 */
#include "platform/desktop/sdl/text_cache.h"

#include "platform/desktop/sdl/texture_cache.h"

#include <algorithm>

namespace desktop {

namespace {
int wrapped_align(ui::TextAlign align) {
  switch (align) {
    case ui::TextAlign::left: return TTF_WRAPPED_ALIGN_LEFT;
    case ui::TextAlign::right: return TTF_WRAPPED_ALIGN_RIGHT;
    case ui::TextAlign::center: return TTF_WRAPPED_ALIGN_CENTER;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

RenderedText TextCache::render(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixels <= 0) return {};
  Key key{text, style.key()};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    if (TTF_Font* font = fonts_.font(style.pixels, style.bold, style.outline)) {
      TTF_SetFontWrappedAlign(font, wrapped_align(style.align));
      // A negative wrap width is raised to 0 first, as the unsigned cast would make it huge.
      SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, style.wrap_width))));
      if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) {
          set_drawing_modes(entry.texture.get());
          stamp_pixels(entry.texture.get());
        }
      }
    }
    // A failed rendering is stored too, with a null texture, so it is not tried again every frame.
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.last_used = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::end_frame() {
  ++frame_;
  // A text last drawn in frame 10 goes when frame_ reaches 131, since 121 exceeds 120.
  std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.last_used > kKeepFrames; });
}

}  // namespace desktop
