#include "platform/desktop/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {
constexpr int kCheckerCells = 8;
constexpr Uint32 kMagenta = 0xFFFF00FFu;  // ARGB
constexpr Uint32 kGrey = 0xFF808080u;
constexpr int kDotSize = 32;

TexturePtr texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, surface));
  if (t) set_drawing_modes(t.get());
  return t;
}
}  // namespace

void set_drawing_modes(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

TextureCache::TextureCache(SDL_Renderer* renderer, ArtLibrary& art) : renderer_(renderer), library_(art) {}

SDL_Texture* TextureCache::placeholder() {
  if (placeholder_) return placeholder_.get();
  std::vector<Uint32> cells(kCheckerCells * kCheckerCells);
  for (int y = 0; y < kCheckerCells; ++y)
    for (int x = 0; x < kCheckerCells; ++x) cells[y * kCheckerCells + x] = (x + y) % 2 ? kGrey : kMagenta;
  placeholder_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       kCheckerCells, kCheckerCells));
  if (!placeholder_) return nullptr;
  SDL_UpdateTexture(placeholder_.get(), nullptr, cells.data(), kCheckerCells * 4);
  // Hard cell edges, so the checker reads as "missing art" at any size.
  SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(placeholder_.get(), SDL_BLENDMODE_BLEND);
  return placeholder_.get();
}

SDL_Texture* TextureCache::dot() {
  if (dot_) return dot_.get();
  std::vector<Uint32> pixels(kDotSize * kDotSize);
  const float centre = (kDotSize - 1) * 0.5f;
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kDotSize * 0.5f);
      // Full in the middle, fading over the outer third: a soft round speck.
      const float alpha = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      pixels[y * kDotSize + x] = (static_cast<Uint32>(alpha * 255) << 24) | 0x00FFFFFFu;
    }
  }
  dot_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDotSize, kDotSize));
  if (!dot_) return nullptr;
  SDL_UpdateTexture(dot_.get(), nullptr, pixels.data(), kDotSize * 4);
  set_drawing_modes(dot_.get());
  return dot_.get();
}

SDL_Texture* TextureCache::art(const std::string& asset, float width, float height) {
  const int raster = library_.raster_width(asset, width, height);
  if (library_.is_broken(asset)) return placeholder();
  const auto key = std::make_pair(asset, raster);
  auto it = art_.find(key);
  if (it != art_.end()) return it->second.get();
  SurfacePtr surface = library_.load(asset, raster);
  if (!surface) return placeholder();
  TexturePtr made = texture_from(renderer_, surface.get());
  if (!made) return placeholder();
  return art_.emplace(key, std::move(made)).first->second.get();
}

void TextureCache::upload(Uploaded& entry, const ui::PixelBuffer& buffer) {
  if (!entry.texture || entry.width != buffer.width || entry.height != buffer.height) {
    entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          buffer.width, buffer.height));
    if (!entry.texture) return;
    set_drawing_modes(entry.texture.get());
    entry.width = buffer.width;
    entry.height = buffer.height;
  }
  SDL_UpdateTexture(entry.texture.get(), nullptr, buffer.rgba.data(), buffer.width * 4);
  entry.revision = buffer.revision;
}

SDL_Texture* TextureCache::pixels(const std::shared_ptr<ui::PixelBuffer>& buffer) {
  if (!buffer || buffer->width <= 0 || buffer->height <= 0) return nullptr;
  const std::size_t expected = static_cast<std::size_t>(buffer->width) * buffer->height * 4;
  if (buffer->rgba.size() < expected) return placeholder();
  Uploaded& entry = uploaded_[buffer.get()];
  const bool same_buffer = entry.buffer.lock() == buffer;
  if (!same_buffer || !entry.texture || entry.revision != buffer->revision) {
    entry.buffer = buffer;
    upload(entry, *buffer);
  }
  return entry.texture.get();
}

SDL_Texture* TextureCache::texture(const ui::Texture& texture, float width, float height) {
  if (texture.pixels) return pixels(texture.pixels);
  if (!texture.asset.empty()) return art(texture.asset, width, height);
  return nullptr;
}

void TextureCache::drop_unused() {
  std::erase_if(uploaded_, [](const auto& entry) { return entry.second.buffer.expired(); });
}

}  // namespace desktop
