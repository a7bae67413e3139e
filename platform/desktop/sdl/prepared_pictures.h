// Pictures made ready for a software renderer's fastest copy. It copies a
// texture scaled, or with a tint (a colour other than white, or a strength
// below full), through routines several times slower than a plain blended copy
// at the texture's own size; and a scaled copy clipped to part of the screen is
// sampled a little off from the same copy drawn whole, which would show as a
// seam where a frame is drawn in parts. A picture stretched smoothly to the
// pixels it covers, its tint multiplied in, is copied the fast way and alike in
// every part. An opaque picture keeps its strength apart: it becomes a texture
// without alpha, which the renderer blends at a given strength fastest of all,
// so fading it makes nothing new. A picture that holds its size and tint keeps
// its texture from frame to frame; one that changes every frame (a zoom, a
// fade) is made again each frame, which costs about what the slow copy would.
// A small picture drawn scaled is left to the renderer, which copies it for
// less than making it costs. Other renderers scale and tint for free and get
// the pictures as they are.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/texture_cache.h"

namespace desktop {

// What to copy, with the tint the copy still applies.
struct PreparedCopy {
  SDL_Texture* texture = nullptr;
  SDL_Color tint{255, 255, 255, 255};
  bool opaque = false;  // the texture has no transparent pixel
};

class PreparedPictures {
 public:
  // Textures of the frame before that this frame did not draw are kept for reuse, at most this many.
  static constexpr std::size_t kMostSpare = 8;
  // Pictures drawn scaled over fewer pixels than this are copied scaled by the renderer.
  static constexpr long long kLeastStretched = 128 * 128;

  explicit PreparedPictures(SDL_Renderer* renderer);

  // The copy of `picture` (opaque or not) drawn with `tint` over width x height pixels.
  PreparedCopy prepare(const Picture& picture, bool opaque, SDL_Color tint, int width, int height);
  // Marks the end of a recorded frame: lets go of what it did not draw.
  void end_frame();

 private:
  // The picture's texture and stamp, the tint multiplied in, and the size.
  using Key = std::tuple<SDL_Texture*, std::uintptr_t, Uint32, int, int>;
  struct Prepared {
    TexturePtr texture;
    std::uint64_t last_used = 0;
  };
  // A texture of `format`, width x height, holding the pixels stretched over it
  // with `tint` multiplied in; null when it cannot be made.
  TexturePtr make(const PictureView& pixels, Uint32 format, SDL_Color tint, int width, int height);
  // The pixels stretched smoothly over width x height, in a surface of this painter's.
  std::optional<PictureView> stretched(const PictureView& pixels, int width, int height);
  TexturePtr take_spare(Uint32 format, int width, int height);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::map<Key, Prepared> prepared_;
  std::vector<TexturePtr> spare_;
  SurfacePtr stretch_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
