// Pictures as content names them: an art file under content/art with the size
// it was drawn at, and textures whose pixels are made at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace ui {

struct Sprite {
  std::string asset;          // path under content/art, e.g. "level1/pouch0.svg"; empty: none
  engine::Vec2 native_size;   // canvas units at native size
  bool empty() const { return asset.empty(); }
  bool operator==(const Sprite&) const = default;
};

// RGBA pixels, row by row from the top; changed by code (downloads, painting).
struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t revision = 0;  // grows on every change, so a renderer re-uploads
  PixelBuffer() = default;
  PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
};

struct Texture {
  std::string asset;                    // an art file, or empty
  std::shared_ptr<PixelBuffer> pixels;  // or pixels made at run time
  bool empty() const { return asset.empty() && !pixels; }
};

}  // namespace ui
