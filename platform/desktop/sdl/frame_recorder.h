// Turns frame data into one SDL renderer's draw list: pictures, painted layers,
// text runs, particles and fills, in the frame's order, each as the cheapest
// commands that show it. Upright pictures are copied unscaled from art
// rasterised at their size once that size holds (held sizes), tinted ones from
// textures with the tint in their pixels, opaque ones without blending, each
// copy noting the screen pixels it hides (opaque cores). Scratch-off covers are
// composed with their masks and kept while neither changes. Knows nothing of
// the world: only the frame's items.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/masked_picture.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/draw_list.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/held_size.h"
#include "platform/desktop/sdl/quad.h"
#include "platform/desktop/sdl/text_cache.h"
#include "platform/desktop/sdl/texture_cache.h"
#include "platform/desktop/sdl/tinted_textures.h"
#include "platform/frame/frame.h"

namespace desktop {

class FrameRecorder {
 public:
  FrameRecorder(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);

  // Adds the frame's items to `list`, for the renderer's current viewport, which
  // stands for the frame's screen; textures are made and uploaded as needed.
  void record(const frame::Frame& frame, DrawList& list);
  // The proportions of `asset` as rasterised to be drawn at about width x height pixels; 0 when unknown.
  float art_aspect(const std::string& asset, float width, float height);

 private:
  // A scratch-off cover: the element's picture with the mask applied, composed
  // again only when the mask or the picture changes.
  struct MaskedLayer {
    std::string asset;
    std::pair<int, int> size;       // of the picture: {raster width, 0} at a size bucket, or exact pixels
    HeldSize covered;               // the exact pixels it covers, frame after frame
    SurfacePtr picture;  // the element's picture in RGBA, kept while the asset and size stay
    const void* mask = nullptr;
    std::uint64_t mask_revision = 0;
    std::uint64_t picture_revision = 0;
    std::vector<std::uint8_t> composed;  // the texture's pixels (RGBA)
    TexturePtr texture;
    bool drawn = false;
  };

  void add(const frame::Picture& picture);
  void add(const frame::PaintLayer& layer);
  void add(const frame::TextRun& run);
  void add(const frame::Particles& particles);
  void add(const frame::Fill& fill);
  // The texture of the element's picture, through its scratch mask when it has
  // one; at the quad's whole pixels when upright and its size holds.
  Picture texture_of(const frame::Picture& picture);
  Picture masked(const frame::ScratchMask& scratch, const ui::Texture& source, const Quad& quad);
  // The layer's picture from art; false when the art cannot be read.
  bool load_cover(MaskedLayer& layer, const std::string& asset, const Quad& quad, const std::optional<SDL_Rect>& exact);
  bool compose(MaskedLayer& layer, const PictureView& view, const ui::PixelBuffer& mask);
  // Draws an unturned, unmirrored quad as a plain copy (much cheaper in software),
  // unscaled when the texture has the quad's whole pixels; false for any other quad.
  bool blit_upright(const Picture& picture, const Quad& quad, SDL_Color color);
  // The screen pixels a copy of the texture over `area` at full strength covers fully opaque.
  SDL_Rect hidden_by(SDL_Texture* texture, const SDL_FRect& area) const;
  void forget_undrawn_layers();

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextureCache textures_;
  TintedTextures tints_;
  TextCache texts_;
  std::map<std::uint64_t, MaskedLayer> layers_;  // by the element's slot
  std::uint64_t frame_ = 0;  // frames recorded
  DrawList* list_ = nullptr;  // while recording
};

}  // namespace desktop
