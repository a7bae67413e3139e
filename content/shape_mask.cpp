#include "content/shape_mask.h"

#include <cstdint>
#include <vector>

namespace content {

namespace {
constexpr std::uint8_t kShown = 255;
}

void shape_picture(surfaces::ScratchSurface& surface, const surfaces::Shape& shape, int width, int height) {
  surface.brush_radius = 0;
  surface.set_resolution(width, height);
  // The coverage texture is the surface's own (255 covered, 0 rubbed off); writing
  // the shape into it is how a picture gets its outline.
  ui::PixelBuffer& coverage = *surface.mask().pixels;
  const std::vector<std::uint8_t> inside = shape.rasterize(width, height);
  for (std::size_t i = 0; i < inside.size(); ++i) coverage.rgba[i * 4 + 3] = inside[i] ? kShown : 0;
  ++coverage.revision;
}

}  // namespace content
