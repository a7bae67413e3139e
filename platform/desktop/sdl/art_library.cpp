#include "platform/desktop/sdl/art_library.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/desktop/sdl/cache_budget.h"
#include "platform/frame/cut_edges.h"
#include "platform/frame/svg_reader.h"

namespace desktop {

namespace {
constexpr int kMinBucket = 8;

// Only `text` is lowered, so `tail` must be given in lower case: ".svg" matches "A.SVG". The size
// test comes first because the comparison walks back over the whole tail.
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
                                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The cut edges of a rasterised SVG closed (cut_edges.h), where its pixels can be reached.
void close_surface_cut_edges(SDL_Surface& rgba) {
  if (SDL_MUSTLOCK(&rgba)) return;
  frame::close_cut_edges(static_cast<Uint8*>(rgba.pixels), rgba.w, rgba.h, rgba.pitch);
}

std::size_t surface_bytes(const SDL_Surface& s) {
  return static_cast<std::size_t>(s.pitch) * static_cast<std::size_t>(s.h);
}

// The decoded surface in RGBA byte order: itself when it is so already (as SVGs
// come), so a large picture is not held twice while it is converted.
SurfacePtr owned_rgba(SurfacePtr decoded) {
  if (decoded && decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
  return as_rgba(decoded.get());
}

// A height of 0 lets the SVG keep its proportions, and a width of 0 as well means its natural
// size. `width` has no effect on other formats. The loaders are told not to free the stream, so it
// is closed here whether or not decoding worked.
SurfacePtr decode(const std::vector<char>& bytes, bool vector, int width) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = vector ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return SurfacePtr(s);
}
}  // namespace

int size_bucket(int pixels) {
  // Quarter-octave steps: 8, 10, 12, 14, 16, 20, 23, 27, 32, ...
  int bucket = kMinBucket;
  // For 21 the bucket climbs 8, 10, 12, 14, 16, 20 and stops at 23. Inputs of 8 or less, even
  // negative ones, skip the loop and give 8, and 5000 ends at the cap of 4096.
  for (int k = 0; bucket < pixels && bucket < kMaxBucket; ++k)
    bucket = static_cast<int>(std::ceil(kMinBucket * std::exp2(k / 4.0)));
  return std::min(bucket, kMaxBucket);
}

SurfacePtr as_rgba(const SDL_Surface* surface) {
  // Only read: converting makes a surface of its own.
  return SurfacePtr(surface ? SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0)
                            : nullptr);
}

// The stretch needs source and target in the same 32-bit format, which is why `rgba` must already
// have been converted.
SurfacePtr stretched_rgba(const SDL_Surface& rgba, int width, int height) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  // Only read: the source's pixels are the stretch's.
  if (!out || SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&rgba), nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

ArtLibrary::ArtLibrary(std::string root, engine::Log& log) : root_(std::move(root)), log_(log) {}

std::optional<ArtLibrary::Source> ArtLibrary::read_source(const std::string& asset, std::string& error) const {
  std::ifstream in(root_ + "/" + asset, std::ios::binary);
  if (!in) {
    error = "no such file";
    return std::nullopt;
  }
  Source s;
  s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  s.vector = ends_with(asset, ".svg");
  // An SVG says its size in its root element; a picture without one plainly
  // given, and a PNG, is decoded once at its own size for it, which also proves it readable.
  if (s.vector) {
    if (const std::optional<frame::SvgSize> size = frame::svg_size(std::string_view(s.bytes.data(), s.bytes.size()))) {
      s.natural_width = size->width;
      s.natural_height = size->height;
      return s;
    }
  }
  SurfacePtr probe = decode(s.bytes, s.vector, 0);
  if (!probe) {
    error = SDL_GetError();
    return std::nullopt;
  }
  s.natural_width = probe->w;
  s.natural_height = probe->h;
  return s;
}

void ArtLibrary::report(const std::string& asset, const std::string& error) {
  // The insert both marks the asset as broken and tells whether this is the first failure, so the
  // log gets one line per asset.
  if (!broken_.insert(asset).second) return;
  log_.error("Art '" + asset + "' cannot be drawn (" + error + "); a placeholder is shown instead");
}

const ArtLibrary::Source* ArtLibrary::source(const std::string& asset) {
  if (broken_.count(asset)) return nullptr;
  auto it = sources_.find(asset);
  if (it != sources_.end()) return &it->second;
  std::string error;
  std::optional<Source> read = read_source(asset, error);
  if (!read) {
    report(asset, error);
    return nullptr;
  }
  // Map nodes do not move when others are added, so this pointer outlasts later loads.
  return &sources_.emplace(asset, std::move(*read)).first->second;
}

// A 100 x 50 file drawn at 200 x 150 needs scales 2 and 3; the larger wins and gives a width of
// 300, hence a height of 150. Negative sizes count by their magnitude.
int ArtLibrary::raster_cover(const Source& s, float width, float height) {
  if (s.natural_width <= 0 || s.natural_height <= 0) return 0;
  // The raster keeps the file's proportions, so it must be wide enough for
  // whichever of the drawn width and height needs more pixels.
  const float scale = std::max(std::abs(width) / static_cast<float>(s.natural_width),
                               std::abs(height) / static_cast<float>(s.natural_height));
  return static_cast<int>(std::ceil(scale * static_cast<float>(s.natural_width)));
}

int ArtLibrary::raster_width(const std::string& asset, float width, float height) {
  const Source* s = source(asset);
  if (!s || !s->vector) return 0;
  const int cover = raster_cover(*s, width, height);
  // Continuing that example, a cover of 300 becomes the bucket 305. A drawn size of zero gives 0,
  // which load() takes as the natural size.
  return cover > 0 ? size_bucket(cover) : 0;
}

const SDL_Surface* ArtLibrary::load(const std::string& asset, int raster_width) {
  const Source* s = source(asset);
  if (!s) return nullptr;
  const auto key = std::make_pair(asset, s->vector ? raster_width : 0);
  ++loads_;
  if (auto it = decoded_.find(key); it != decoded_.end()) {
    it->second.last_used = loads_;
    return it->second.pixels.get();
  }
  SurfacePtr pixels = owned_rgba(decode(s->bytes, s->vector, key.second));
  if (!pixels) {
    report(asset, SDL_GetError());
    return nullptr;
  }
  if (s->vector) close_surface_cut_edges(*pixels);
  const std::size_t bytes = surface_bytes(*pixels);
  make_room(bytes);
  decoded_bytes_ += bytes;
  return decoded_.emplace(key, Decoded{std::move(pixels), loads_}).first->second.pixels.get();
}

void ArtLibrary::make_room(std::size_t coming) {
  while (!decoded_.empty() && decoded_bytes_ + coming > kDecodedArtBytes) {
    const auto oldest = std::min_element(decoded_.begin(), decoded_.end(), [](const auto& a, const auto& b) {
      return a.second.last_used < b.second.last_used;
    });
    decoded_bytes_ -= surface_bytes(*oldest->second.pixels);
    decoded_.erase(oldest);
  }
}

// The result is not cached: each call stretches again and the caller owns the surface. An SVG of
// 100 x 50 asked for at that same size is rasterised 108 wide and then shrunk.
SurfacePtr ArtLibrary::load_exact(const std::string& asset, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const Source* s = source(asset);
  if (!s) return nullptr;
  // The bucket the picture is drawn from when scaled, so the two look the same.
  const SDL_Surface* bucket =
      load(asset, s->vector ? raster_width(asset, static_cast<float>(width), static_cast<float>(height)) : 0);
  return bucket ? stretched_rgba(*bucket, width, height) : nullptr;
}

std::shared_ptr<ui::PixelBuffer> ArtLibrary::pixels(const std::string& asset) {
  const SDL_Surface* rgba = load(asset, 0);
  if (!rgba) return nullptr;
  auto out = std::make_shared<ui::PixelBuffer>(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row_bytes = static_cast<std::size_t>(rgba->w) * 4;
  // Rows are copied one by one because a surface may pad them (its pitch), while the buffer is
  // filled without gaps.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row_bytes,
                out->rgba.data() + static_cast<std::size_t>(y) * row_bytes);
  return out;
}

}  // namespace desktop
