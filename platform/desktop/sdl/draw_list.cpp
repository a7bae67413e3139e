/*
 * Records drawing commands and later replays, compares or searches them. copy(), fill() and
 * triangles() append a command together with facts worked out at that moment: the texture's stamp,
 * the pixels it hides and whether it is scaled. The comparing methods use those records alone,
 * while play() hands the commands to SDL and so needs the textures still alive. Indices given to
 * the methods are positions in recording order, which is also the order of painting.
 */
#include "platform/desktop/sdl/draw_list.h"

#include <algorithm>
#include <atomic>

#include "platform/desktop/sdl/quad.h"

namespace desktop {

namespace {
// Floats are compared exactly: a tiny shift counts as a change, which costs a redraw but never
// leaves old pixels standing.
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return same(a.position, b.position) && same(a.color, b.color) && same(a.tex_coord, b.tex_coord);
}

// The rectangle the vertices from `first` up to `last` span (at least one).
SDL_FRect bounds_of(const SDL_Vertex* first, const SDL_Vertex* last) {
  float x0 = first->position.x, x1 = x0, y0 = first->position.y, y1 = y0;
  for (const SDL_Vertex* v = first + 1; v < last; ++v) {
    x0 = std::min(x0, v->position.x);
    x1 = std::max(x1, v->position.x);
    y0 = std::min(y0, v->position.y);
    y1 = std::max(y1, v->position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

std::uintptr_t stamp_of(SDL_Texture* texture) {
  // The user data pointer holds a plain number and is never followed. A texture not yet stamped
  // has null there, which also reads as 0.
  return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

void stamp_pixels(SDL_Texture* texture) {
  // Stamps count up for every renderer alike, so a texture made where another was freed never takes its stamp.
  static std::atomic<std::uintptr_t> last{0};
  // Counting before storing makes the first stamp 1, so 0 stays free to mean none.
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++last));
}

void DrawList::copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color color, bool blend, SDL_Rect hides) {
  // With blending off, a copy of alpha 0 still overwrites what is below it, so it has to be
  // recorded.
  if (blend && color.a == 0) return;  // wholly see-through: nothing to draw
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const SDL_Rect pixels = whole_pixels(area);
  const bool scaled = pixels.w != w || pixels.h != h;
  calls_.push_back({Kind::copy, texture, stamp_of(texture), area, color, blend, hides, scaled, {}});
}

void DrawList::fill(const SDL_FRect& area, SDL_Color color) {
  if (color.a == 0) return;
  calls_.push_back(
      {Kind::fill, nullptr, 0, area, color, true, color.a == 255 ? fill_pixels(area) : SDL_Rect{}, false, {}});
}

void DrawList::triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices) {
  // One vertex with some alpha is enough to keep the whole batch, since colour fades across a
  // triangle.
  const bool see_through = std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 0; });
  if (vertices.empty() || see_through) return;
  calls_.push_back({Kind::triangles, texture, stamp_of(texture), {}, {}, true, {}, false, std::move(vertices)});
}

bool DrawList::Call::operator==(const Call& other) const {
  // The stamp is compared along with the pointer because a texture can be filled again in place,
  // and then the same pointer shows other pixels.
  return kind == other.kind && texture == other.texture && stamp == other.stamp && same(area, other.area) &&
         same(color, other.color) && blend == other.blend &&
         std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(),
                    [](const SDL_Vertex& a, const SDL_Vertex& b) { return same(a, b); });
}

std::size_t DrawList::common_start(const DrawList& other) const {
  // Only the first range is bounded in the call below, so it must not be longer than the other
  // list. Lists A B C and A B D E share 2 commands.
  const std::size_t shorter = std::min(calls_.size(), other.calls_.size());
  return static_cast<std::size_t>(
      std::mismatch(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(shorter), other.calls_.begin()).first -
      calls_.begin());
}

DrawList DrawList::first(std::size_t count) const {
  DrawList out;
  out.calls_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls_.size())));
  return out;
}

std::optional<DrawList::Cover> DrawList::latest_cover(const SDL_Rect& rect, std::size_t from, long long least) const {
  // Testing before decrementing lets the loop reach `from` itself and do nothing for an empty list
  // or a `from` past the end. Each command is judged alone: one hiding the left half of a 100 x
  // 100 rectangle counts 5000 pixels, so it fails a `least` of 6000 even if another hides the
  // right half.
  for (std::size_t i = calls_.size(); i-- > from;) {
    SDL_Rect hidden{};
    if (SDL_IntersectRect(&calls_[i].hides, &rect, &hidden) && static_cast<long long>(hidden.w) * hidden.h >= least)
      return Cover{i, hidden};
  }
  return std::nullopt;
}

bool DrawList::scales_across(const std::vector<SDL_Rect>& parts, std::size_t from) const {
  for (std::size_t i = from; i < calls_.size(); ++i) {
    if (!calls_[i].scaled) continue;
    const SDL_Rect covered = whole_pixels(calls_[i].area);
    // Counts the parts this copy reaches; a copy lying within a single part cannot show a seam.
    const auto met = std::count_if(parts.begin(), parts.end(),
                                   [&](const SDL_Rect& part) { return SDL_HasIntersection(&covered, &part); });
    if (met > 1) return true;
  }
  return false;
}

void DrawList::add_area(const Call& call, Damage& damage) {
  if (call.kind != Kind::triangles) return damage.add(call.area);
  // Triangle by triangle, so scattered particles damage only where they are.
  for (std::size_t i = 0; i + 3 <= call.vertices.size(); i += 3)
    damage.add(bounds_of(call.vertices.data() + i, call.vertices.data() + i + 3));
}

// Commands are paired by position, so one inserted near the front makes those after it differ too,
// and the damage is larger than needed but not too small. Both areas are added because a picture
// that moved must be drawn at its new place and what lay behind it restored at the old one.
void DrawList::add_differences(const DrawList& before, Damage& damage) const {
  for (std::size_t i = 0; i < std::max(calls_.size(), before.calls_.size()); ++i) {
    const Call* now = i < calls_.size() ? &calls_[i] : nullptr;
    const Call* then = i < before.calls_.size() ? &before.calls_[i] : nullptr;
    if (now && then && *now == *then) continue;
    if (now) add_area(*now, damage);
    if (then) add_area(*then, damage);
  }
}

void DrawList::play(SDL_Renderer* renderer, SolidFills& fills, std::size_t from, std::size_t to) const {
  // The end is clamped to the list, which lets SIZE_MAX stand for all commands.
  for (std::size_t i = from; i < std::min(to, calls_.size()); ++i) play(renderer, fills, calls_[i]);
}

bool DrawList::touches(const Call& call, const SDL_Rect& rect) {
  const SDL_FRect r{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                    static_cast<float>(rect.h)};
  if (call.kind != Kind::triangles) return SDL_HasIntersectionF(&call.area, &r);
  // bounds_of() needs at least one vertex, which holds because triangles() does not record empty
  // batches.
  const SDL_FRect tight = bounds_of(call.vertices.data(), call.vertices.data() + call.vertices.size());
  // Widened by a pixel, as the rasteriser may touch the pixel an edge runs through.
  const SDL_FRect bounds{tight.x - 1, tight.y - 1, tight.w + 2, tight.h + 2};
  return SDL_HasIntersectionF(&bounds, &r);
}

void DrawList::play_within(SDL_Renderer* renderer, SolidFills& fills, const SDL_Rect& clip, std::size_t from,
                           std::size_t to) const {
  // The clip remains set on return and limits later drawing with this renderer until it is
  // changed. Skipping commands that miss it only saves work, as the clip would cut them off
  // anyway.
  SDL_RenderSetClipRect(renderer, &clip);
  for (std::size_t i = from; i < std::min(to, calls_.size()); ++i)
    if (touches(calls_[i], clip)) play(renderer, fills, calls_[i]);
}

void DrawList::play(SDL_Renderer* renderer, SolidFills& fills, const Call& call) const {
  switch (call.kind) {
    case Kind::fill:
      fills.fill(call.area, call.color);
      return;
    case Kind::copy:
      // Textures are shared between elements: the tint and blending are set for this copy and put back.
      SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
      SDL_SetTextureAlphaMod(call.texture, call.color.a);
      if (!call.blend) SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer, call.texture, nullptr, &call.area);
      // These are fixed values, not the ones found before the copy, so drawn textures are expected
      // to rest at white, opaque and blended.
      SDL_SetTextureColorMod(call.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(call.texture, 255);
      SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_BLEND);
      return;
    case Kind::triangles:
      // SDL uses the renderer's blend mode for triangles without a texture; textured ones follow
      // the texture's own mode.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()), nullptr,
                         0);
      return;
  }
}

}  // namespace desktop
