// The textures one SDL renderer draws with: art files at their size buckets,
// pixel buffers made at run time (uploaded again when their revision changes),
// and the checker placeholder for art that cannot be read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/ui/sprite.h"

namespace desktop {

// Blended and smoothly scaled, whatever the global render hints say.
void set_drawing_modes(SDL_Texture* texture);

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, ArtLibrary& art);

  // The texture of an art file drawn at about width x height pixels; the placeholder when it cannot be read.
  SDL_Texture* art(const std::string& asset, float width, float height);
  // The texture of a run-time pixel buffer, current with its revision.
  SDL_Texture* pixels(const std::shared_ptr<ui::PixelBuffer>& buffer);
  // Either of the above, whichever the texture names; null when it names nothing.
  SDL_Texture* texture(const ui::Texture& texture, float width, float height);
  SDL_Texture* placeholder();
  // A soft white dot, for particles without a sprite.
  SDL_Texture* dot();
  // Forgets textures of pixel buffers that no longer exist.
  void drop_unused();
  std::size_t art_texture_count() const { return art_.size(); }

 private:
  struct Uploaded {
    std::weak_ptr<ui::PixelBuffer> buffer;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    TexturePtr texture;
  };
  void upload(Uploaded& entry, const ui::PixelBuffer& buffer);

  SDL_Renderer* renderer_;
  ArtLibrary& library_;
  std::map<std::pair<std::string, int>, TexturePtr> art_;
  std::map<const ui::PixelBuffer*, Uploaded> uploaded_;
  TexturePtr placeholder_;
  TexturePtr dot_;
};

}  // namespace desktop
