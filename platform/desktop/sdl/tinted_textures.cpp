#include "platform/desktop/sdl/tinted_textures.h"

#include <algorithm>

#include "platform/desktop/sdl/draw_list.h"

namespace desktop {

namespace {
bool is_white(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// One 0xAARRGGBB number for the key: {255, 128, 0, 64} gives 0x40FF8000.
Uint32 packed(SDL_Color c) {
  return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

bool draws_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A failed query counts as not software, so pictures then pass through unchanged.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A channel scaled by a tint's channel, as the renderer's own tinted copy scales it.
Uint32 times(std::uint8_t value, Uint32 tint) { return value * tint / 255; }

// Writes the RGBA pixels, tint multiplied in, as 0xAARRGGBB words (the alpha is ignored by a format without one).
void tint_into(const PictureView& from, SDL_Color tint, Uint32* to, int to_pitch) {
  for (int y = 0; y < from.height; ++y) {
    const std::uint8_t* in = from.rgba + static_cast<std::ptrdiff_t>(y) * from.pitch;
    // The pitch counts bytes, so the row is found through a byte pointer before words are written.
    auto* out = reinterpret_cast<Uint32*>(reinterpret_cast<std::uint8_t*>(to) + static_cast<std::ptrdiff_t>(y) * to_pitch);
    // Integer division rounds down: 200 under a tint of 128 gives 25600 / 255 = 100.
    for (int x = 0; x < from.width; ++x, in += 4)
      out[x] = times(in[3], tint.a) << 24 | times(in[0], tint.r) << 16 | times(in[1], tint.g) << 8 |
               times(in[2], tint.b);
  }
}
}  // namespace

TintedTextures::TintedTextures(SDL_Renderer* renderer)
    : renderer_(renderer), software_(draws_in_software(renderer)) {}

TintedCopy TintedTextures::tinted(const Picture& picture, bool opaque, SDL_Color tint) {
  const TintedCopy as_it_is{picture.texture, tint, opaque};
  if (!software_ || !picture.texture || (!picture.pixels && !picture.maker) || (is_white(tint) && tint.a == 255))
    return as_it_is;
  // An opaque picture's strength is left to the copy.
  const SDL_Color baked = opaque ? SDL_Color{tint.r, tint.g, tint.b, 255} : tint;
  const Key key{picture.texture, stamp_of(picture.texture), packed(baked)};
  auto it = tinted_.find(key);
  if (it == tinted_.end()) {
    // The picture's pixels are asked for only to make a tinted texture, not for one already made.
    const std::optional<PictureView> pixels = picture.view();
    int w = 0, h = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
    if (!pixels || pixels->width != w || pixels->height != h) return as_it_is;
    TexturePtr made = make(*pixels, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, baked);
    if (!made) return as_it_is;
    it = tinted_.emplace(key, Tinted{std::move(made), frame_}).first;
  }
  it->second.last_used = frame_;
  return {it->second.texture.get(), SDL_Color{255, 255, 255, opaque ? tint.a : Uint8{255}}, opaque};
}

TexturePtr TintedTextures::make(const PictureView& pixels, Uint32 format, SDL_Color tint) {
  TexturePtr texture = take_spare(format, pixels.width, pixels.height);
  const bool made = write_streaming(renderer_, texture, format, pixels.width, pixels.height, [&](void* out, int pitch) {
    tint_into(pixels, tint, static_cast<Uint32*>(out), pitch);
    return true;
  });
  return made ? std::move(texture) : nullptr;
}

TexturePtr TintedTextures::take_spare(Uint32 format, int width, int height) {
  const auto fits = std::find_if(spare_.begin(), spare_.end(), [&](const TexturePtr& t) {
    Uint32 f = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(t.get(), &f, nullptr, &w, &h);
    return f == format && w == width && h == height;
  });
  if (fits == spare_.end()) return nullptr;
  TexturePtr taken = std::move(*fits);
  spare_.erase(fits);
  return taken;
}

void TintedTextures::end_frame() {
  // A fade draws a new tint every frame: the texture of the last one is made over for the next.
  spare_.clear();
  for (auto it = tinted_.begin(); it != tinted_.end();) {
    if (it->second.last_used == frame_) {
      ++it;
      continue;
    }
    // Past the limit the texture stays in its entry, and the erase below destroys it.
    if (spare_.size() < kMostSpare) spare_.push_back(std::move(it->second.texture));
    it = tinted_.erase(it);
  }
  // Comes last, because the loop compares against the frame just ended.
  ++frame_;
}

}  // namespace desktop
