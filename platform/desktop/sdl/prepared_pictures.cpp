/*
 * Gives each picture either as it stands or as a texture already stretched to its size with its
 * tint multiplied in. prepare looks such a texture up by source, stamp, tint and size, and on a
 * miss has make build one from the picture's pixels, in a spare texture if one fits. Every
 * obstacle on the way falls back to the untouched picture, so a failure costs speed and not the
 * drawing. end_frame has to follow the prepare calls of each frame: it compares last_used with
 * frame_ to retire what went undrawn. The textures stay owned here, and a retired one may be
 * overwritten in the next frame.
 */
#include "platform/desktop/sdl/prepared_pictures.h"

#include <algorithm>

#include "platform/desktop/sdl/draw_list.h"

namespace desktop {

namespace {
bool is_white(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// The tint as one number, because SDL_Color has no ordering and could not be part of a map key:
// opaque red gives 0xFFFF0000.
Uint32 packed(SDL_Color c) {
  return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

// A failed query counts as not software, which makes prepare hand every picture through unchanged.
bool draws_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A channel scaled by a tint's channel, as the renderer's own tinted copy scales it.
Uint32 times(std::uint8_t value, Uint32 tint) { return value * tint / 255; }

// Writes the RGBA pixels, tint multiplied in, as 0xAARRGGBB words (the alpha is ignored by a format without one).
void tint_into(const PictureView& from, SDL_Color tint, Uint32* to, int to_pitch) {
  for (int y = 0; y < from.height; ++y) {
    // Rows are stepped in bytes by each side's own pitch, since a locked texture's rows may be
    // longer than width * 4.
    const std::uint8_t* in = from.rgba + static_cast<std::ptrdiff_t>(y) * from.pitch;
    auto* out = reinterpret_cast<Uint32*>(reinterpret_cast<std::uint8_t*>(to) + static_cast<std::ptrdiff_t>(y) * to_pitch);
    for (int x = 0; x < from.width; ++x, in += 4)
      out[x] = times(in[3], tint.a) << 24 | times(in[0], tint.r) << 16 | times(in[1], tint.g) << 8 |
               times(in[2], tint.b);
  }
}
}  // namespace

PreparedPictures::PreparedPictures(SDL_Renderer* renderer)
    : renderer_(renderer), software_(draws_in_software(renderer)) {}

PreparedCopy PreparedPictures::prepare(const Picture& picture, bool opaque, SDL_Color tint, int width, int height) {
  const PreparedCopy as_it_is{picture.texture, tint, opaque};
  if (!software_ || !picture.texture || !picture.pixels || width <= 0 || height <= 0) return as_it_is;
  int w = 0, h = 0;
  SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
  const bool scaled = w != width || h != height;
  // A scaled copy over 100 x 100 pixels (10000, below 16384) is left to the renderer, one over 128
  // x 128 is made. The product is taken in long long so that large sizes cannot overflow int.
  if (scaled && static_cast<long long>(width) * height < kLeastStretched) return as_it_is;
  // The pixels must be those of the texture at its full size to stand in for it. Unscaled, white
  // and at full strength there is nothing to multiply in.
  if (picture.pixels->width != w || picture.pixels->height != h || (!scaled && is_white(tint) && tint.a == 255))
    return as_it_is;
  // An opaque picture's strength is left to the copy.
  const SDL_Color baked = opaque ? SDL_Color{tint.r, tint.g, tint.b, 255} : tint;
  // The key holds the baked tint, not the asked one: an opaque picture fading from 255 to 128
  // keeps finding the same entry.
  const Key key{picture.texture, stamp_of(picture.texture), packed(baked), width, height};
  auto it = prepared_.find(key);
  if (it == prepared_.end()) {
    TexturePtr made =
        make(*picture.pixels, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, baked, width, height);
    if (!made) return as_it_is;
    it = prepared_.emplace(key, Prepared{std::move(made), frame_}).first;
  }
  it->second.last_used = frame_;
  // What was baked must not be applied twice, so the remaining tint is white. For a tint of alpha
  // 128, an opaque picture returns 128 for the copy to apply, any other returns 255 because its
  // pixels already hold the 128.
  return {it->second.texture.get(), SDL_Color{255, 255, 255, opaque ? tint.a : Uint8{255}}, opaque};
}

TexturePtr PreparedPictures::make(const PictureView& pixels, Uint32 format, SDL_Color tint, int width, int height) {
  // At equal size the picture's own pixels are read directly; otherwise the view points into
  // stretch_ and holds until the next call of stretched.
  const std::optional<PictureView> source =
      pixels.width == width && pixels.height == height ? pixels : stretched(pixels, width, height);
  if (!source) return nullptr;
  TexturePtr texture = take_spare(format, width, height);
  const bool made = write_streaming(renderer_, texture, format, width, height, [&](void* pixels, int pitch) {
    tint_into(*source, tint, static_cast<Uint32*>(pixels), pitch);
    return true;
  });
  return made ? std::move(texture) : nullptr;
}

std::optional<PictureView> PreparedPictures::stretched(const PictureView& pixels, int width, int height) {
  // The target surface is kept between calls and replaced when the size changes. Both surfaces
  // share one 32-bit format, which SDL_SoftStretchLinear requires.
  if (!stretch_ || stretch_->w != width || stretch_->h != height)
    stretch_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  // The picture's pixels are only read: the surface over them is the stretch's source.
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba), pixels.width,
                                                       pixels.height, 32, pixels.pitch, SDL_PIXELFORMAT_RGBA32));
  if (!stretch_ || !source || SDL_SoftStretchLinear(source.get(), nullptr, stretch_.get(), nullptr) != 0)
    return std::nullopt;
  return view_of(*stretch_);
}

// Format and size must match exactly. The texture leaves the list when taken, so two pictures of
// one frame cannot share it.
TexturePtr PreparedPictures::take_spare(Uint32 format, int width, int height) {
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

// A texture last drawn in frame 5 is kept at the end of 5, becomes a spare at the end of 6 and is
// freed at the end of 7 unless make takes it first.
void PreparedPictures::end_frame() {
  // A fade draws a new tint every frame: the texture of the last one is made over for the next.
  spare_.clear();
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (it->second.last_used == frame_) {
      ++it;
      continue;
    }
    // Beyond the limit the texture stays in its entry and is destroyed by the erase below.
    if (spare_.size() < kMostSpare) spare_.push_back(std::move(it->second.texture));
    it = prepared_.erase(it);
  }
  ++frame_;
}

}  // namespace desktop
