// Tinted and faded pictures, made for a software renderer. It copies a texture
// with a tint (a colour other than white, or a strength below full) through a
// general routine several times slower than a plain blended copy; a texture
// with the tint multiplied into its pixels is copied the fast way. An opaque
// picture keeps its strength apart: it becomes a texture without alpha, which
// the renderer blends at a given strength fastest of all, so fading it makes
// nothing new. A tint that holds keeps its texture from frame to frame; one
// that changes every frame (a fade) is made again each frame, which still costs
// less than the slow copy. Other renderers tint for free and get the pictures as they are.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/texture_cache.h"

namespace desktop {

// What to copy, with the tint the copy still applies.
struct TintedCopy {
  SDL_Texture* texture = nullptr;
  SDL_Color tint{255, 255, 255, 255};
  bool opaque = false;  // the texture has no transparent pixel
};

class TintedTextures {
 public:
  // Textures of the frame before that this frame did not draw are kept for reuse, at most this many.
  static constexpr std::size_t kMostSpare = 8;

  explicit TintedTextures(SDL_Renderer* renderer);

  // The copy of `picture` (opaque or not) drawn with `tint`.
  TintedCopy tinted(const Picture& picture, bool opaque, SDL_Color tint);
  // Marks the end of a recorded frame: lets go of what it did not draw.
  void end_frame();

 private:
  using Key = std::tuple<SDL_Texture*, std::uintptr_t, Uint32>;  // the picture's texture and stamp, and the tint
  struct Tinted {
    TexturePtr texture;
    std::uint64_t last_used = 0;
  };
  // A texture of `format` holding the pixels with `tint` multiplied in; null when it cannot be made.
  TexturePtr make(const PictureView& pixels, Uint32 format, SDL_Color tint);
  TexturePtr take_spare(Uint32 format, int width, int height);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::map<Key, Tinted> tinted_;
  std::vector<TexturePtr> spare_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
