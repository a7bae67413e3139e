// Draws a world's UI into an SDL renderer: images (sprites, tint, group alpha,
// fills), raw images, texts, painted layers, scratch-off masks and particles, in
// draw order, following each element's rotation, scale and mirroring. One
// painter serves one renderer (a window's, or a software one for screenshots).
// Upright pictures are copied unscaled from art rasterised at their size,
// tinted ones from textures with the tint in their pixels, and opaque ones
// without blending; the frame is recorded as a draw list first, each copy
// noting the screen pixels it hides.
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
#include "platform/engine/world.h"

namespace fx {
class ParticleSystem;
}
namespace surfaces {
class PaintSurface;
class ScratchSurface;
}
namespace ui {
class Graphic;
class Image;
class RawImage;
class Text;
}

namespace desktop {

class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts);

  // Adds the world's drawing to `list`, for the renderer's current viewport,
  // which stands for the world's screen; textures are made and uploaded as needed.
  void record(engine::World& world, DrawList& list);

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
  using LayerKey = std::pair<std::uint32_t, std::uint32_t>;

  void draw_component(engine::Component& component);
  void draw_image(const ui::Image& image);
  // The proportions the image keeps when it preserves its aspect.
  float aspect_of(const ui::Image& image, const Quad& quad);
  void draw_raw_image(const ui::RawImage& image);
  void draw_text(const ui::Text& text);
  void draw_paint(const surfaces::PaintSurface& surface);
  void draw_particles(const fx::ParticleSystem& particles);
  // The texture of the element's picture, through its scratch mask when it has
  // one; at the quad's whole pixels when upright and its size holds.
  Picture picture(const ui::Graphic& graphic, const ui::Texture& source, const Quad& quad);
  Picture masked(const ui::Graphic& graphic, const surfaces::ScratchSurface& scratch, const ui::Texture& source,
                 const Quad& quad);
  // The layer's picture from art; false when the art cannot be read.
  bool load_cover(MaskedLayer& layer, const std::string& asset, const Quad& quad, const std::optional<SDL_Rect>& exact);
  bool compose(MaskedLayer& layer, const PictureView& view, const ui::PixelBuffer& mask);
  void triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices);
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
  std::map<LayerKey, MaskedLayer> layers_;
  std::uint64_t frame_ = 0;  // frames recorded
  const engine::Screen* screen_ = nullptr;
  DrawList* list_ = nullptr;  // while recording
};

// The element's rectangle on screen, or nothing when it has no rect transform.
std::optional<Quad> screen_quad(const engine::GameObject& object);

}  // namespace desktop
