// Plain-coloured fills, drawn the way a software renderer draws them fastest.
// A fill at full strength is written without blending. A see-through one is a
// copy from an opaque texture of its colour at the fill's strength: the
// renderer blends such a copy several times faster than it blends a fill (or a
// picture whose every pixel carries the alpha), which is what full-screen
// shades and fading curtains cost. The colour's texture is one strip of rows,
// copied down the area strip by strip, so a full-screen shade keeps a strip of
// pixels, not a screenful.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/sdl/sdl_handles.h"

namespace desktop {

// The pixels a fill of `area` covers: its corner and size cut toward zero, at least a pixel wide and high.
SDL_Rect fill_pixels(const SDL_FRect& area);

class SolidFills {
 public:
  // At most this many colours keep a texture; the one drawn longest ago makes room.
  static constexpr std::size_t kMostColours = 8;
  // The rows of a colour's texture: the height of the strips a fill is copied in.
  static constexpr int kStripRows = 32;

  explicit SolidFills(SDL_Renderer* renderer);

  // Fills `area` with `color`, blending what lies beneath by its alpha, within the renderer's clip.
  void fill(const SDL_FRect& area, SDL_Color color);
  // The bytes of the colours' textures kept.
  std::size_t kept_bytes() const;

 private:
  struct Solid {
    Uint32 rgb = 0;
    int width = 0;
    int height = 0;
    TexturePtr texture;
    std::uint64_t last_used = 0;
  };
  // An opaque texture of the colour, at least width x height; null when the renderer cannot make one.
  SDL_Texture* texture_of(Uint32 rgb, int width, int height);
  Solid& room_for(Uint32 rgb);

  SDL_Renderer* renderer_;
  std::vector<Solid> solids_;
  std::uint64_t fills_ = 0;
};

}  // namespace desktop
