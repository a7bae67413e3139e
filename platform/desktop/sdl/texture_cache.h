// The textures one SDL renderer draws with, all in the renderer's own pixel
// format (copies onto its target then take the fastest blending): art files at
// their size buckets, art at the exact pixels of an unscaled copy, pixel buffers
// made at run time (uploaded again when their revision changes), and the checker
// placeholder for art that cannot be read. The opaque core of each art texture
// is known: art without a transparent pixel is copied without blending, and
// what lies beneath a core need not be drawn. The art textures are bounded
// (cache_budget.h): past the budget, those drawn longest ago are let go. A
// texture keeps no copy of its pixels: a tinted copy asks for them, and they
// are made again and kept only while it keeps asking.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/desktop/masked_picture.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/cache_budget.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/held_size.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/ui/sprite.h"

namespace desktop {

// Blended and smoothly scaled, whatever the global render hints say.
void set_drawing_modes(SDL_Texture* texture);
// The format the renderer draws fastest from: its first texture format with alpha.
Uint32 native_format(SDL_Renderer* renderer);
// Makes `texture` a streaming texture of `format`, width x height, unless it is
// one already, then has `write` fill its pixels (false for a failure) and stamps them.
bool write_streaming(SDL_Renderer* renderer, TexturePtr& texture, Uint32 format, int width, int height,
                     const std::function<bool(void* pixels, int pitch)>& write);
// A streaming texture in the renderer's format holding `rgba` (4 bytes a pixel,
// R first); an existing texture of that size is filled again (and stamped). False when it cannot be.
bool upload_rgba(SDL_Renderer* renderer, TexturePtr& texture, const std::uint8_t* rgba, int width, int height,
                 int pitch);

class TextureCache;

// A texture to draw, and the pixels (RGBA) it shows: at hand, or made again by
// the cache that made the texture when asked; good for the frame it is drawn in.
struct Picture {
  SDL_Texture* texture = nullptr;
  std::optional<PictureView> pixels;
  TextureCache* maker = nullptr;
  // The pixels, made again if they are not at hand; nothing when there is no knowing them.
  std::optional<PictureView> view() const;
};

// The pixels of a surface in RGBA byte order.
PictureView view_of(const SDL_Surface& rgba);

class TextureCache {
 public:
  // Exact-size art not drawn for this many frames is let go.
  static constexpr std::uint64_t kKeepFrames = 120;
  // A size is asked for in this many drawn frames running before anything is rasterised at it.
  static constexpr int kSteadyFrames = 3;
  // At most this many pixels are rasterised or stretched to exact sizes in one
  // frame, so a screenful of new pictures does not stall one frame; the rest
  // wait. A larger picture takes a frame of its own.
  static constexpr long long kExactPixelsPerFrame = 1920LL * 1080 / 8;

  TextureCache(SDL_Renderer* renderer, ArtLibrary& art);

  // The texture of an art file drawn at about width x height pixels; the placeholder when it cannot be read.
  Picture art(const std::string& asset, float width, float height);
  // The texture of an art file at exactly width x height pixels, for a copy
  // without scaling. A size is rasterised once it has held for kSteadyFrames
  // drawn frames, so art whose size changes as it moves (a zoom) is not
  // rasterised every frame: until then, and for art that cannot be read, null.
  Picture exact_art(const std::string& asset, int width, int height);
  // The texture of a run-time pixel buffer, current with its revision.
  Picture pixels(const std::shared_ptr<ui::PixelBuffer>& buffer);
  // The pixel buffer stretched smoothly to exactly width x height, current with
  // its revision; like exact_art(), null until the size has held.
  Picture exact_pixels(const std::shared_ptr<ui::PixelBuffer>& buffer, int width, int height);
  // Either of the above, whichever the texture names; null when it names nothing.
  Picture texture(const ui::Texture& texture, float width, float height);
  SDL_Texture* placeholder();
  // A soft white dot, for particles without a sprite.
  SDL_Texture* dot();
  // Whether the texture is art with no transparent pixel.
  bool opaque(SDL_Texture* texture) const;
  // The rectangle of the texture's pixels that are all fully opaque (art only; empty for others).
  SDL_Rect core(SDL_Texture* texture) const;
  // The pixels (RGBA) of a texture this cache made, made again for the frame
  // they are asked in and kept while they are asked for frame after frame;
  // nothing for a texture it did not make or whose pixels cannot be made.
  std::optional<PictureView> pixels_of(SDL_Texture* texture);
  // Marks the end of a drawn frame: forgets textures of pixel buffers that no
  // longer exist, exact-size art no longer drawn, pixels no longer asked for,
  // and, past the budget, the art textures drawn longest ago.
  void end_frame();
  std::size_t art_texture_count() const { return art_.size() + exact_.size(); }
  // The bytes of the art textures kept (bucket and exact sizes).
  std::size_t art_texture_bytes() const;
  // Whether a picture of width x height whose size has held for `held` frames
  // may be made at that size now, taking it from this frame's pixels if so.
  bool take_exact_budget(int held, int width, int height);

 private:
  struct Uploaded {
    std::weak_ptr<ui::PixelBuffer> buffer;
    std::uint64_t revision = 0;
    TexturePtr texture;
  };
  struct Exact {
    TexturePtr texture;
    std::uint64_t last_used = 0;
  };
  struct Stretched {
    std::weak_ptr<ui::PixelBuffer> buffer;
    std::uint64_t revision = 0;
    int width = 0;  // of the texture, when there is one
    int height = 0;
    TexturePtr texture;
    HeldSize asked;
  };
  // What a texture was made from, so its pixels can be made again.
  struct Origin {
    std::string asset;                     // art, or empty for a stretched pixel buffer
    int raster = 0;                        // art at a size bucket: its raster width
    int width = 0;                         // exact sizes: the texture's pixels
    int height = 0;
    std::weak_ptr<ui::PixelBuffer> buffer;  // a stretched pixel buffer
  };
  struct Remade {
    SurfacePtr pixels;
    std::uint64_t asked = 0;  // the frame they were last asked for
  };
  using ExactKey = std::tuple<std::string, int, int>;
  // A texture of the surface in the renderer's format, its opaque core noted.
  TexturePtr make_texture(const SDL_Surface* surface);
  bool stretch(Stretched& entry, const ui::PixelBuffer& buffer, int width, int height);
  SurfacePtr make_again(const Origin& origin);
  void forget(SDL_Texture* texture);
  // Lets go of the art textures drawn longest ago, none drawn this frame, until the rest fit the budget.
  void keep_to_budget();

  SDL_Renderer* renderer_;
  ArtLibrary& library_;
  struct Art {
    TexturePtr texture;
    std::uint64_t last_used = 0;
  };
  std::map<std::pair<std::string, int>, Art> art_;
  std::map<ExactKey, Exact> exact_;
  std::map<ExactKey, int> held_last_frame_;  // frames running each size had been asked for
  std::map<ExactKey, int> held_this_frame_;
  long long budget_left_ = kExactPixelsPerFrame;
  std::map<const ui::PixelBuffer*, Uploaded> uploaded_;
  std::map<const ui::PixelBuffer*, Stretched> stretched_;
  struct Core {
    SDL_Rect rect;
    bool whole = false;  // the texture has no transparent pixel
  };
  std::map<SDL_Texture*, Core> cores_;
  std::map<SDL_Texture*, Origin> origins_;
  std::map<SDL_Texture*, Remade> remade_;
  TexturePtr placeholder_;
  TexturePtr dot_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
