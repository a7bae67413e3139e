// Draws a world's UI into an SDL renderer: images (sprites, tint, group alpha,
// fills), raw images, texts, painted layers, scratch-off masks and particles, in
// draw order, following each element's rotation, scale and mirroring. One
// painter serves one renderer (a window's, or a software one for screenshots).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/masked_picture.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/quad.h"
#include "platform/desktop/sdl/text_cache.h"
#include "platform/desktop/sdl/texture_cache.h"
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

  // Draws into the renderer's current viewport, which stands for the world's screen.
  void draw(engine::World& world);

 private:
  // A scratch-off cover: the element's picture with the mask applied, composed
  // again only when the mask or the picture changes.
  struct MaskedLayer {
    std::string asset;
    int raster = 0;
    SurfacePtr picture;  // the element's picture in RGBA, kept while the asset and raster stay
    const void* mask = nullptr;
    std::uint64_t mask_revision = 0;
    std::uint64_t picture_revision = 0;
    TexturePtr texture;
    bool drawn = false;
  };
  using LayerKey = std::pair<std::uint32_t, std::uint32_t>;

  void draw_component(engine::Component& component);
  void draw_image(const ui::Image& image);
  void draw_raw_image(const ui::RawImage& image);
  void draw_text(const ui::Text& text);
  void draw_paint(const surfaces::PaintSurface& surface);
  void draw_particles(const fx::ParticleSystem& particles);
  // The texture of the element's picture, through its scratch mask when it has one.
  SDL_Texture* picture(const ui::Graphic& graphic, const ui::Texture& source, const Quad& quad);
  SDL_Texture* masked(const ui::Graphic& graphic, const surfaces::ScratchSurface& scratch, const ui::Texture& source,
                      const Quad& quad);
  bool compose(MaskedLayer& layer, const PictureView& view, const ui::PixelBuffer& mask);
  void triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);
  // Draws an unturned, unmirrored quad as a plain copy (much cheaper in software); false for any other.
  bool blit_upright(SDL_Texture* texture, const Quad& quad, SDL_Color color);
  void forget_undrawn_layers();

  SDL_Renderer* renderer_;
  ArtLibrary& art_;
  TextureCache textures_;
  TextCache texts_;
  std::map<LayerKey, MaskedLayer> layers_;
  const engine::Screen* screen_ = nullptr;
};

// The element's rectangle on screen, or nothing when it has no rect transform.
std::optional<Quad> screen_quad(const engine::GameObject& object);

}  // namespace desktop
