/*
 * Turns art files, run-time pixel buffers and two pictures drawn in code into SDL textures, and
 * decides when each is made, refilled or destroyed. Art goes from the library through
 * make_texture(), while buffers go through upload_rgba() into streaming textures. Side tables
 * keyed by texture pointer hold opaque cores, origins and remade pixels, so an entry there must go
 * before its texture's address can be used again. Exact sizes must first pass take_exact_budget(),
 * and a null Picture tells the caller that none is ready. The caller has to run end_frame() once
 * per drawn frame, because ages, held counts and the pixel budget all advance there.
 */
#include "platform/desktop/sdl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "platform/desktop/sdl/opaque_core.h"

namespace desktop {

namespace {
constexpr int kCheckerCells = 8;
constexpr Uint32 kMagenta = 0xFFFF00FFu;  // ARGB
constexpr Uint32 kGrey = 0xFF808080u;
constexpr int kDotSize = 32;

// A static texture of ARGB pixels (tightly packed), for the textures drawn here.
TexturePtr argb_texture(SDL_Renderer* renderer, const std::vector<Uint32>& pixels, int size) {
  // The pixels are never written again, so a static texture does; the pitch below is size * 4,
  // which is 32 bytes a row for the 8-cell checker.
  TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size));
  if (!t) return t;
  SDL_UpdateTexture(t.get(), nullptr, pixels.data(), size * 4);
  stamp_pixels(t.get());
  return t;
}

// Counts four bytes a pixel whatever the texture's format: 256 x 256 gives 262144. A failed query
// leaves both sides 0 and so counts nothing.
std::size_t texture_bytes(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
}  // namespace

// Pixels at hand win over the maker, so a run-time buffer is read in place. A placeholder carries
// neither and yields nothing, which makes tinted() fall back to the plain texture.
std::optional<PictureView> Picture::view() const {
  if (pixels) return pixels;
  if (maker && texture) return maker->pixels_of(texture);
  return std::nullopt;
}

PictureView view_of(const SDL_Surface& rgba) {
  // Borrows the surface's memory without copying: the view is good only while the surface lives.
  return {static_cast<const std::uint8_t*>(rgba.pixels), rgba.w, rgba.h, rgba.pitch};
}

void set_drawing_modes(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

Uint32 native_format(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer that cannot be queried, or that lists no format with alpha, falls through to
  // ARGB8888.
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

bool write_streaming(SDL_Renderer* renderer, TexturePtr& texture, Uint32 format, int width, int height,
                     const std::function<bool(void* pixels, int pitch)>& write) {
  Uint32 has = 0;
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture.get(), &has, nullptr, &w, &h);
  // A texture that already fits is filled in place and keeps its pointer. Otherwise reset()
  // creates the new one before destroying the old, so callers holding the raw pointer must read it
  // again.
  if (!texture || has != format || w != width || h != height) {
    texture.reset(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!texture) return false;
    set_drawing_modes(texture.get());
  }
  void* pixels = nullptr;
  int pitch = 0;
  // The locked memory need not hold the earlier pixels, so `write` has to fill every row, stepping
  // by the pitch it is given rather than by the width.
  if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
  const bool written = write(pixels, pitch);
  SDL_UnlockTexture(texture.get());
  // Stamped even when `write` fails, since some pixels may have changed by then. Tinted copies are
  // looked up by pointer and stamp, so a refill at the same pointer needs a fresh stamp.
  stamp_pixels(texture.get());
  return written;
}

bool upload_rgba(SDL_Renderer* renderer, TexturePtr& texture, const std::uint8_t* rgba, int width, int height,
                 int pitch) {
  // The renderer is asked for its format only when a texture is made, not at every upload.
  Uint32 format = 0;
  // A texture of the right size keeps the format it has, which then also matches in
  // write_streaming() and lets it be refilled.
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture.get(), &format, nullptr, &w, &h);
  if (!texture || w != width || h != height) format = native_format(renderer);
  return write_streaming(renderer, texture, format, width, height, [&](void* pixels, int texture_pitch) {
    return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, pixels, texture_pitch) == 0;
  });
}

// The renderer and the library are borrowed and must outlive the cache.
TextureCache::TextureCache(SDL_Renderer* renderer, ArtLibrary& art) : renderer_(renderer), library_(art) {}

TexturePtr TextureCache::make_texture(const SDL_Surface* surface) {
  // Only read: converting makes a surface of its own.
  SurfacePtr native(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), native_format(renderer_), 0));
  // A failed conversion and a failed upload both end as a null texture, and nothing is noted in
  // the side tables.
  TexturePtr t(native ? SDL_CreateTextureFromSurface(renderer_, native.get()) : nullptr);
  if (!t) return t;
  set_drawing_modes(t.get());
  const SDL_Rect core = opaque_core(native.get());
  // A core covering the whole surface marks the texture as having no transparent pixel: 100 x 80
  // within 100 x 80 is whole, 90 x 70 is not. An empty core is not stored, so core() reports an
  // empty rectangle for it.
  if (core.w > 0) cores_[t.get()] = Core{core, core.w == native->w && core.h == native->h};
  stamp_pixels(t.get());
  return t;
}

// Drops everything known by this pointer. A later texture may be given the same address, and would
// otherwise inherit the core and pixels of the one destroyed.
void TextureCache::forget(SDL_Texture* texture) {
  cores_.erase(texture);
  origins_.erase(texture);
  remade_.erase(texture);
}

// Repeats the step that made the texture, chosen by the origin: a named asset with a width is
// exact art, a named asset with width 0 is bucket art, and no asset means a stretched buffer.
SurfacePtr TextureCache::make_again(const Origin& origin) {
  if (!origin.asset.empty()) {
    // A copy: the library may let go of its own pixels at its next load.
    return origin.width > 0 ? library_.load_exact(origin.asset, origin.width, origin.height)
                            : as_rgba(library_.load(origin.asset, origin.raster));
  }
  // Locking keeps the buffer alive through the stretch; if its owners have already let it go,
  // there is nothing to make the pixels from.
  const std::shared_ptr<ui::PixelBuffer> buffer = origin.buffer.lock();
  if (!buffer) return nullptr;
  // The buffer's bytes are only read: the surface over them is a source of the stretch.
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(buffer->rgba.data()), buffer->width,
                                                       buffer->height, 32, buffer->width * 4, SDL_PIXELFORMAT_RGBA32));
  return source ? stretched_rgba(*source, origin.width, origin.height) : nullptr;
}

std::optional<PictureView> TextureCache::pixels_of(SDL_Texture* texture) {
  if (auto kept = remade_.find(texture); kept != remade_.end()) {
    // Renews the frame mark; end_frame() drops pixels whose mark is not the current frame.
    kept->second.asked = frame_;
    return view_of(*kept->second.pixels);
  }
  const auto origin = origins_.find(texture);
  // Placeholder, dot and plain buffer uploads record no origin, so they end here.
  if (origin == origins_.end()) return std::nullopt;
  SurfacePtr pixels = make_again(origin->second);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Pixels of another size could not be matched to the texture one for one, so they are refused
  // and not kept.
  if (!pixels || pixels->w != w || pixels->h != h) return std::nullopt;
  // The view points into the surface that remade_ now owns, which is why the surface is stored
  // before the view is taken.
  const Remade& made = remade_.insert_or_assign(texture, Remade{std::move(pixels), frame_}).first->second;
  return view_of(*made.pixels);
}

bool TextureCache::opaque(SDL_Texture* texture) const {
  const auto it = cores_.find(texture);
  // Textures without a noted core count as not opaque, which is the cautious answer: they are
  // blended.
  return it != cores_.end() && it->second.whole;
}

SDL_Rect TextureCache::core(SDL_Texture* texture) const {
  const auto it = cores_.find(texture);
  return it != cores_.end() ? it->second.rect : SDL_Rect{};
}

SDL_Texture* TextureCache::placeholder() {
  // Made at the first need and then shared. A failed attempt leaves it null, so the next call
  // tries again.
  if (placeholder_) return placeholder_.get();
  std::vector<Uint32> cells(kCheckerCells * kCheckerCells);
  for (int y = 0; y < kCheckerCells; ++y)
    for (int x = 0; x < kCheckerCells; ++x) cells[y * kCheckerCells + x] = (x + y) % 2 ? kGrey : kMagenta;
  placeholder_ = argb_texture(renderer_, cells, kCheckerCells);
  if (!placeholder_) return nullptr;
  // Hard cell edges, so the checker reads as "missing art" at any size.
  SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
  // Set by hand because set_drawing_modes() would bring back linear scaling.
  SDL_SetTextureBlendMode(placeholder_.get(), SDL_BLENDMODE_BLEND);
  return placeholder_.get();
}

SDL_Texture* TextureCache::dot() {
  if (dot_) return dot_.get();
  std::vector<Uint32> pixels(kDotSize * kDotSize);
  // With 32 pixels a side the centre is 15.5, between the two middle pixels, which keeps the dot
  // symmetric.
  const float centre = (kDotSize - 1) * 0.5f;
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      // Distance as a share of the radius of 16. Up to 2/3 the alpha below clamps to full, at 5/6
      // it is about half, and the corners, at about 1.37, clamp to 0.
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kDotSize * 0.5f);
      // Full in the middle, fading over the outer third: a soft round speck.
      const float alpha = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      // The colour stays white even where alpha is 0, so linear scaling does not pull dark fringes
      // into the edge.
      pixels[y * kDotSize + x] = (static_cast<Uint32>(alpha * 255) << 24) | 0x00FFFFFFu;
    }
  }
  dot_ = argb_texture(renderer_, pixels, kDotSize);
  if (!dot_) return nullptr;
  set_drawing_modes(dot_.get());
  return dot_.get();
}

Picture TextureCache::art(const std::string& asset, float width, float height) {
  const int raster = library_.raster_width(asset, width, height);
  if (library_.is_broken(asset)) return {placeholder(), std::nullopt};
  // Sizes that the library maps to the same raster width share one texture.
  const auto key = std::make_pair(asset, raster);
  auto it = art_.find(key);
  if (it == art_.end()) {
    const SDL_Surface* surface = library_.load(asset, raster);
    TexturePtr made = surface ? make_texture(surface) : nullptr;
    if (!made) return {placeholder(), std::nullopt};
    // Width and height of 0 mark bucket art, so make_again() loads by raster width.
    origins_[made.get()] = Origin{asset, raster, 0, 0, {}};
    it = art_.emplace(key, Art{std::move(made), frame_}).first;
  }
  it->second.last_used = frame_;
  return {it->second.texture.get(), std::nullopt, this};
}

// Gives an empty Picture for every refusal, not the placeholder, so the caller can draw something
// else meanwhile.
Picture TextureCache::exact_art(const std::string& asset, int width, int height) {
  if (width <= 0 || height <= 0 || library_.is_broken(asset)) return {};
  ExactKey key{asset, width, height};
  if (auto it = exact_.find(key); it != exact_.end()) {
    it->second.last_used = frame_;
    return {it->second.texture.get(), std::nullopt, this};
  }
  // Counts frames, not calls: a second request in the same frame finds the key and leaves the
  // count alone. Asked for in frames 10, 11 and 12, a size counts 1, 2, 3 and passes at 12; a
  // skipped frame starts it again at 1.
  auto [held, fresh] = held_this_frame_.try_emplace(key, 1);
  if (fresh) {
    const auto last = held_last_frame_.find(key);
    if (last != held_last_frame_.end()) held->second = last->second + 1;
  }
  // A size refused for lack of budget keeps its count, so it can be made in the next frame if
  // still asked for.
  if (!take_exact_budget(held->second, width, height)) return {};
  SurfacePtr surface = library_.load_exact(asset, width, height);
  TexturePtr made = surface ? make_texture(surface.get()) : nullptr;
  if (!made) return {};
  origins_[made.get()] = Origin{asset, 0, width, height, {}};
  const Exact& exact = exact_.emplace(std::move(key), Exact{std::move(made), frame_}).first->second;
  return {exact.texture.get(), std::nullopt, this};
}

Picture TextureCache::pixels(const std::shared_ptr<ui::PixelBuffer>& buffer) {
  if (!buffer || buffer->width <= 0 || buffer->height <= 0) return {};
  const std::size_t expected = static_cast<std::size_t>(buffer->width) * buffer->height * 4;
  // Too few bytes for the stated size would make the upload read past the end, so the placeholder
  // is shown instead.
  if (buffer->rgba.size() < expected) return {placeholder(), std::nullopt};
  Uploaded& entry = uploaded_[buffer.get()];
  // The map is keyed by address, and a new buffer may sit where a dead one was. Comparing through
  // the weak pointer tells them apart even if their revisions agree.
  const bool same_buffer = entry.buffer.lock() == buffer;
  if (!same_buffer || !entry.texture || entry.revision != buffer->revision) {
    entry.buffer = buffer;
    entry.revision = buffer->revision;
    if (!upload_rgba(renderer_, entry.texture, buffer->rgba.data(), buffer->width, buffer->height, buffer->width * 4))
      entry.texture.reset();
  }
  if (!entry.texture) return {};
  // The view reads the buffer's own bytes, so it needs no maker and holds only while the buffer
  // lives and its bytes stay put.
  return {entry.texture.get(), PictureView{buffer->rgba.data(), buffer->width, buffer->height, buffer->width * 4}};
}

bool TextureCache::stretch(Stretched& entry, const ui::PixelBuffer& buffer, int width, int height) {
  // The buffer's bytes are only read: the surface over them is a source of the stretch.
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(buffer.rgba.data()), buffer.width,
                                                       buffer.height, 32, buffer.width * 4, SDL_PIXELFORMAT_RGBA32));
  const SurfacePtr stretched = source ? stretched_rgba(*source, width, height) : nullptr;
  if (!stretched) return false;
  // Noted before the upload, which may replace and destroy the texture; afterwards the old pointer
  // serves only as a key to forget.
  SDL_Texture* before = entry.texture.get();
  const bool uploaded = upload_rgba(renderer_, entry.texture, static_cast<const std::uint8_t*>(stretched->pixels), width,
                                    height, stretched->pitch);
  // Pixels made again for the texture before are not this one's.
  if (before) forget(before);
  if (!uploaded) return false;
  entry.width = width;
  entry.height = height;
  // Recorded after the old entries are forgotten, since a texture refilled in place has the same
  // pointer. The buffer is held weakly, so the origin does not keep it alive.
  origins_[entry.texture.get()] = Origin{"", 0, width, height, entry.buffer};
  return true;
}

Picture TextureCache::exact_pixels(const std::shared_ptr<ui::PixelBuffer>& buffer, int width, int height) {
  if (!buffer || buffer->width <= 0 || buffer->height <= 0 || width <= 0 || height <= 0) return {};
  if (buffer->rgba.size() < static_cast<std::size_t>(buffer->width) * buffer->height * 4) return {};
  // At its own size the buffer needs no stretch, so it skips both the wait and the budget.
  if (buffer->width == width && buffer->height == height) return pixels(buffer);
  Stretched& entry = stretched_[buffer.get()];
  // Another buffer at a reused address: the old texture's entries are forgotten before the reset
  // below destroys it.
  if (entry.buffer.lock() != buffer) {
    if (entry.texture) forget(entry.texture.get());
    entry = Stretched{};
    entry.buffer = buffer;
  }
  // Asked on every call, also while the texture is current, so the count is at hand when a new
  // revision needs another stretch.
  const int held = entry.asked.ask({width, height}, frame_);
  const bool current =
      entry.texture && entry.width == width && entry.height == height && entry.revision == buffer->revision;
  if (!current) {
    // Null even if an older texture is still held, as that one shows another size or revision.
    if (!take_exact_budget(held, width, height)) return {};
    entry.revision = buffer->revision;
    if (!stretch(entry, *buffer, width, height)) {
      // Without a texture the entry cannot pass as current, so the next call tries again although
      // the revision is already noted.
      entry.texture.reset();
      entry.width = entry.height = 0;
      return {};
    }
  }
  return {entry.texture.get(), std::nullopt, this};
}

Picture TextureCache::texture(const ui::Texture& texture, float width, float height) {
  if (texture.pixels) return pixels(texture.pixels);
  if (!texture.asset.empty()) return art(texture.asset, width, height);
  return {};
}

// Uploaded and stretched buffers are not counted, so keep_to_budget() neither measures nor evicts
// them.
std::size_t TextureCache::art_texture_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, entry] : art_) bytes += texture_bytes(entry.texture.get());
  for (const auto& [key, entry] : exact_) bytes += texture_bytes(entry.texture.get());
  return bytes;
}

void TextureCache::keep_to_budget() {
  std::size_t bytes = art_texture_bytes();
  if (bytes <= kArtTextureBytes) return;
  struct Candidate {
    std::uint64_t last_used;
    SDL_Texture* texture;
  };
  // Drawn longest ago first; what this frame drew stays.
  std::vector<Candidate> oldest;
  for (const auto& [key, entry] : art_)
    if (entry.last_used < frame_) oldest.push_back({entry.last_used, entry.texture.get()});
  for (const auto& [key, entry] : exact_)
    if (entry.last_used < frame_) oldest.push_back({entry.last_used, entry.texture.get()});
  // Stable, so entries of equal age keep their order, with bucket art ahead of exact art.
  std::stable_sort(oldest.begin(), oldest.end(),
                   [](const Candidate& a, const Candidate& b) { return a.last_used < b.last_used; });
  std::set<SDL_Texture*> going;
  // Stops as soon as the rest fits: with 130 held, a budget of 100 and the oldest two at 20 each,
  // both go and 90 remain. If this frame drew more than the budget by itself, the total stays
  // above it.
  for (const Candidate& c : oldest) {
    if (bytes <= kArtTextureBytes) break;
    bytes -= texture_bytes(c.texture);
    going.insert(c.texture);
  }
  // Forgets each texture before erase_if() destroys it, while the pointer still names it.
  const auto let_go = [&](const auto& entry) {
    if (!going.count(entry.second.texture.get())) return false;
    forget(entry.second.texture.get());
    return true;
  };
  std::erase_if(art_, let_go);
  std::erase_if(exact_, let_go);
}

void TextureCache::end_frame() {
  std::erase_if(uploaded_, [](const auto& entry) { return entry.second.buffer.expired(); });
  std::erase_if(stretched_, [this](const auto& entry) {
    if (!entry.second.buffer.expired()) return false;
    if (entry.second.texture) forget(entry.second.texture.get());
    return true;
  });
  // Must run before frame_ advances, or pixels asked for in this very frame would look stale.
  std::erase_if(remade_, [this](const auto& entry) { return entry.second.asked != frame_; });
  // Also before the advance: entries drawn in this frame are recognised by last_used being equal
  // to frame_.
  keep_to_budget();
  ++frame_;
  // Art last drawn in frame 0 goes at the end of frame 120, when frame_ has become 121, after 120
  // frames without being drawn.
  std::erase_if(exact_, [this](auto& entry) {
    if (frame_ - entry.second.last_used <= kKeepFrames) return false;
    forget(entry.second.texture.get());
    return true;
  });
  // This frame's counts become the ones exact_art() continues from; sizes not asked for drop out.
  // The clear makes the moved-from map surely empty.
  held_last_frame_ = std::move(held_this_frame_);
  held_this_frame_.clear();
  budget_left_ = kExactPixelsPerFrame;
}

bool TextureCache::take_exact_budget(int held, int width, int height) {
  const long long pixels = static_cast<long long>(width) * height;
  // An untouched budget means nothing has been made yet in this frame, which lets in a picture
  // larger than the whole budget; otherwise it would wait forever.
  const bool alone = budget_left_ == kExactPixelsPerFrame;
  if (held < kSteadyFrames || (pixels > budget_left_ && !alone)) return false;
  // The budget is 259200 pixels. A 640 x 360 picture takes 230400 and leaves 28800; a 1920 x 1080
  // one, let in alone, takes all of it. The min keeps the rest from going below 0.
  budget_left_ -= std::min(pixels, budget_left_);
  return true;
}

}  // namespace desktop
