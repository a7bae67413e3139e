// SVG art drawn only of flat-coloured rectangles and polygons (the glitter
// textures the paint brushes lay, for one), rasterised at its own size without
// SDL, so that a headless run that paints with such art need not load the SDL
// front end for it. The pixels are those the SDL front end's SVG library makes
// of the same file, to the byte: the same scanline coverage (five rows of
// samples a pixel, edges stepped in 1/1024 pixel), the same blending and the
// same clean-up of see-through pixels, so a picture painted either way is the
// same picture.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/sprite.h"

namespace frame {

// The picture (RGBA) at its own size; null for a file with anything else in it
// (other elements, strokes, transforms, styles, opacity, units, a viewBox that
// is not the picture's own pixels), which is left to the SDL front end.
std::shared_ptr<ui::PixelBuffer> rasterise_flat_svg(std::string_view text);

// Art files larger than this are not read for their pixels here.
inline constexpr std::size_t kMostFlatArtBytes = 1 << 20;

// The pixels of the art file `asset` under `art_root` when it is flat SVG art,
// else null (another kind of file, one that cannot be read, or art of another kind).
std::shared_ptr<ui::PixelBuffer> flat_art_pixels(const std::string& art_root, const std::string& asset);

}  // namespace frame
