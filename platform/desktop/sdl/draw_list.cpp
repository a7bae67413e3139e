#include "platform/desktop/sdl/draw_list.h"

#include <algorithm>

namespace desktop {

namespace {
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return same(a.position, b.position) && same(a.color, b.color) && same(a.tex_coord, b.tex_coord);
}
}  // namespace

void DrawList::copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color color, bool blend) {
  calls_.push_back({Kind::copy, texture, area, color, blend, {}});
}

void DrawList::fill(const SDL_FRect& area, SDL_Color color) { calls_.push_back({Kind::fill, nullptr, area, color, true, {}}); }

void DrawList::triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices) {
  if (vertices.empty()) return;
  calls_.push_back({Kind::triangles, texture, {}, {}, true, std::move(vertices)});
}

bool DrawList::Call::operator==(const Call& other) const {
  return kind == other.kind && texture == other.texture && same(area, other.area) && same(color, other.color) &&
         blend == other.blend &&
         std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(),
                    [](const SDL_Vertex& a, const SDL_Vertex& b) { return same(a, b); });
}

bool DrawList::operator==(const DrawList& other) const { return calls_ == other.calls_; }

void DrawList::play(SDL_Renderer* renderer) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (const Call& call : calls_) play(renderer, call);
}

void DrawList::play(SDL_Renderer* renderer, const Call& call) const {
  switch (call.kind) {
    case Kind::fill:
      SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
      SDL_RenderFillRectF(renderer, &call.area);
      return;
    case Kind::copy:
      // Textures are shared between elements: the tint and blending are set for this copy and put back.
      SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
      SDL_SetTextureAlphaMod(call.texture, call.color.a);
      if (!call.blend) SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer, call.texture, nullptr, &call.area);
      SDL_SetTextureColorMod(call.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(call.texture, 255);
      SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
      return;
    case Kind::triangles:
      SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()), nullptr,
                         0);
      return;
  }
}

}  // namespace desktop
