/*
 * Draws a colour over a rectangle, either as a direct fill or as repeated copies of a small
 * texture of that colour. A see-through fill looks up its colour's slot, makes or enlarges the
 * texture if needed, then copies it down the area at the fill's alpha. A running count of these
 * lookups dates the slots, so the one unused longest is given up when all are taken.
 */
#include "platform/desktop/sdl/solid_fills.h"

#include <algorithm>

#include "platform/desktop/sdl/quad.h"

namespace desktop {

namespace {
// Serves both as the slot's key and as the pixel value: red 255, green 128, blue 0 gives 0xFF8000.
// Alpha is left out, so all strengths of a colour share a texture.
Uint32 rgb_of(SDL_Color c) { return static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b; }
}  // namespace

SDL_Rect fill_pixels(const SDL_FRect& area) {
  // As the renderer cuts a fill.
  SDL_Rect pixels = whole_pixels(area);
  pixels.w = std::max(pixels.w, 1);
  pixels.h = std::max(pixels.h, 1);
  return pixels;
}

SolidFills::SolidFills(SDL_Renderer* renderer) : renderer_(renderer) {}

void SolidFills::fill(const SDL_FRect& area, SDL_Color color) {
  if (color.a == 0) return;
  const SDL_Rect pixels = fill_pixels(area);
  // Null stands for a full-strength fill as well as for a texture that could not be made; both
  // take the direct fill below.
  SDL_Texture* solid = color.a < 255 ? texture_of(rgb_of(color), pixels.w, std::min(pixels.h, kStripRows)) : nullptr;
  if (!solid) {
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &pixels);
    return;
  }
  // Set on every fill, because the shared texture still carries the strength of the last one.
  SDL_SetTextureAlphaMod(solid, color.a);
  // Strip after strip down the area: each a plain copy, blended as one copy of the whole would be.
  for (int top = 0; top < pixels.h; top += kStripRows) {
    // The last strip takes what is left: 70 rows are copied as 32, 32 and 6.
    const int rows = std::min(kStripRows, pixels.h - top);
    const SDL_Rect part{0, 0, pixels.w, rows};
    const SDL_Rect onto{pixels.x, pixels.y + top, pixels.w, rows};
    SDL_RenderCopy(renderer_, solid, &part, &onto);
  }
}

SDL_Texture* SolidFills::texture_of(Uint32 rgb, int width, int height) {
  ++fills_;
  Solid& solid = room_for(rgb);
  solid.last_used = fills_;
  if (solid.texture && solid.width >= width && solid.height >= height) return solid.texture.get();
  // Grown to the largest fill of its colour so far, so a curtain that widens is not made again every frame.
  const int w = std::max(width, solid.width);
  const int h = std::max(height, solid.height);
  // The format has no alpha channel, so the alpha set at drawing time alone decides the strength.
  solid.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!solid.texture) return nullptr;
  const std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), rgb);
  SDL_UpdateTexture(solid.texture.get(), nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(solid.texture.get(), SDL_BLENDMODE_BLEND);
  solid.width = w;
  solid.height = h;
  return solid.texture.get();
}

std::size_t SolidFills::kept_bytes() const {
  std::size_t bytes = 0;
  for (const Solid& s : solids_) bytes += static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4;
  return bytes;
}

// The reference holds only until the next call, which may move the slots or give this one to
// another colour.
SolidFills::Solid& SolidFills::room_for(Uint32 rgb) {
  const auto same = std::find_if(solids_.begin(), solids_.end(), [rgb](const Solid& s) { return s.rgb == rgb; });
  if (same != solids_.end()) return *same;
  if (solids_.size() < kMostColours) return solids_.emplace_back(Solid{rgb, 0, 0, nullptr, 0});
  Solid& oldest = *std::min_element(solids_.begin(), solids_.end(),
                                    [](const Solid& a, const Solid& b) { return a.last_used < b.last_used; });
  // Assigning frees the old texture, and the empty slot makes the caller create a new one.
  oldest = Solid{rgb, 0, 0, nullptr, 0};
  return oldest;
}

}  // namespace desktop
