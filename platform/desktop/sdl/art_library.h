// The art files under content/art (SVG and PNG) as pixels. An SVG is rasterised
// at the size it is drawn, rounded up to a size bucket so that a little scaling
// does not rasterise it again; a PNG is decoded at its own size. Decoded pixels
// are kept for every renderer and screenshot to draw from, within a budget
// (cache_budget.h): past it, the pixels used longest ago are let go and decoded
// again when asked for. Pictures copied unscaled at exact sizes are their
// bucket's pixels stretched smoothly. An SVG's proportions come from its root
// element (svg_reader.h), rasterising nothing. A missing or broken file is
// reported once, and callers draw a placeholder instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/engine/log.h"
#include "platform/ui/sprite.h"

namespace desktop {

// The smallest size bucket of at least `pixels` (buckets grow by a quarter octave, up to kMaxBucket).
int size_bucket(int pixels);
// The surface in RGBA byte order (R, G, B, A in memory), whatever its format was.
SurfacePtr as_rgba(const SDL_Surface* surface);
// The RGBA surface stretched smoothly over exactly width x height, in RGBA; null when it cannot be.
SurfacePtr stretched_rgba(const SDL_Surface& rgba, int width, int height);
inline constexpr int kMaxBucket = 4096;

class ArtLibrary {
 public:
  ArtLibrary(std::string root, engine::Log& log);

  // The width to rasterise `asset` at for drawing it at about width x height
  // pixels (a bucket), or 0 for a file drawn at its own size (PNG) or one that cannot be read.
  int raster_width(const std::string& asset, float width, float height);
  // The pixels of `asset` (RGBA) at `raster_width` (0: its own size), kept by
  // the library until its next load() (or load_exact(), pixels()) at the least;
  // null, reported once per file, when the file is missing or broken.
  const SDL_Surface* load(const std::string& asset, int raster_width);
  // The pixels of `asset` (RGBA) covering exactly width x height: its size
  // bucket's pixels stretched smoothly over them; null as for load().
  SurfacePtr load_exact(const std::string& asset, int width, int height);
  bool is_broken(const std::string& asset) const { return broken_.count(asset) > 0; }
  // The bytes of decoded pixels kept.
  std::size_t decoded_bytes() const { return decoded_bytes_; }
  // The pixels of `asset` at its own size, for code that reads pictures (the
  // shapes and paint textures of surfaces); null when it cannot be read.
  std::shared_ptr<ui::PixelBuffer> pixels(const std::string& asset);

 private:
  struct Source {
    std::vector<char> bytes;
    bool vector = false;  // SVG: rasterised at any size
    int natural_width = 0;
    int natural_height = 0;
  };
  const Source* source(const std::string& asset);
  // The raster width at which `s` covers width x height pixels.
  static int raster_cover(const Source& s, float width, float height);
  std::optional<Source> read_source(const std::string& asset, std::string& error) const;
  void report(const std::string& asset, const std::string& error);

  std::string root_;
  engine::Log& log_;
  std::map<std::string, Source> sources_;
  struct Decoded {
    SurfacePtr pixels;
    std::uint64_t last_used = 0;  // the load() that asked for them last
  };
  // Lets go of the pixels used longest ago until those kept and `coming` more bytes fit the budget.
  void make_room(std::size_t coming);

  std::map<std::pair<std::string, int>, Decoded> decoded_;
  std::size_t decoded_bytes_ = 0;
  std::uint64_t loads_ = 0;
  std::set<std::string> broken_;
};

}  // namespace desktop
