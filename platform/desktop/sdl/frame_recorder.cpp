/*
 * Turns a frame's items into draw-list commands, in the order of the items. A picture first gets
 * its texture (masked, at exact pixels, or at a general size), then becomes a plain copy if its
 * quad is upright and unclipped, and triangles otherwise. Texts, particles and paint layers take
 * their textures from the same caches, which are told when the frame ends. Covers with a scratch
 * mask are composed on the CPU and kept from frame to frame for as long as each frame draws them.
 * The add() overloads write through `list_`, which is set only while record() runs.
 */
#include "platform/desktop/sdl/frame_recorder.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
// An outline is this share of the font's pixel size, at least one pixel.
constexpr float kOutlineShare = 1.0f / 14;
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};

// Gives 0 when there is no texture, it cannot be queried or it has no height.
float texture_aspect(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || h == 0) return 0;
  return static_cast<float>(w) / static_cast<float>(h);
}

// The view borrows the buffer's pixels, so the buffer must outlive it.
PictureView view_of(const ui::PixelBuffer& p) { return {p.rgba.data(), p.width, p.height, p.width * 4}; }

// The whole pixels of an upright quad, the size a texture copied unscaled onto it has; none for any other quad.
std::optional<SDL_Rect> exact_size(const Quad& quad) {
  const std::optional<SDL_FRect> area = upright_area(quad);
  if (!area) return std::nullopt;
  const SDL_Rect pixels = whole_pixels(*area);
  if (pixels.w <= 0 || pixels.h <= 0) return std::nullopt;
  return pixels;
}
}  // namespace

FrameRecorder::FrameRecorder(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer), art_(art), textures_(renderer, art), tints_(renderer), texts_(renderer, fonts) {}

void FrameRecorder::record(const frame::Frame& frame, DrawList& list) {
  list_ = &list;
  // masked() sets the flag again for each layer it uses; those still unset after the items are
  // dropped.
  for (auto& [key, layer] : layers_) layer.drawn = false;
  for (const frame::Item& item : frame.items) std::visit([this](const auto& it) { add(it); }, item);
  list_ = nullptr;
  forget_undrawn_layers();
  texts_.end_frame();
  textures_.end_frame();
  tints_.end_frame();
  // Moves on only after the items, so every cover's size is asked about under the same number
  // within a frame.
  ++frame_;
}

float FrameRecorder::art_aspect(const std::string& asset, float width, float height) {
  return texture_aspect(textures_.art(asset, width, height).texture);
}

// Maps the texture's opaque core onto the screen, rounding starts up and ends down so that no
// partly covered pixel is claimed. With a 100 pixel wide texture drawn 250 wide at x = 0 and a
// core from 10 to 90, the edge narrows the core to 11 to 89, which lands on 28 to 222, and once
// more on the screen to 29 to 221. The products are taken in 64 bits so they do not overflow.
SDL_Rect FrameRecorder::hidden_by(SDL_Texture* texture, const SDL_FRect& area) const {
  SDL_Rect core = textures_.core(texture);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const SDL_Rect on = whole_pixels(area);
  const bool scaled = on.w != w || on.h != h;
  // A scaled copy blends each pixel from its neighbours: a pixel of the core's
  // edge, and a screen pixel at the edge of where the rest lands, may mix with
  // what lies outside.
  const int edge = scaled ? 1 : 0;
  core = {core.x + edge, core.y + edge, core.w - 2 * edge, core.h - 2 * edge};
  if (core.w <= 0 || core.h <= 0 || on.w <= 0 || on.h <= 0) return {};
  const auto first = [](int at, int to, int from) {
    return static_cast<int>((static_cast<long long>(at) * to + from - 1) / from);
  };
  const auto last = [](int at, int to, int from) { return static_cast<int>(static_cast<long long>(at) * to / from); };
  const int x0 = on.x + first(core.x, on.w, w) + edge;
  const int x1 = on.x + last(core.x + core.w, on.w, w) - edge;
  const int y0 = on.y + first(core.y, on.h, h) + edge;
  const int y1 = on.y + last(core.y + core.h, on.h, h) - edge;
  return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

bool FrameRecorder::blit_upright(const Picture& picture, const Quad& quad, SDL_Color color) {
  const std::optional<SDL_FRect> area = upright_area(quad);
  // The caller draws any other quad as triangles.
  if (!area) return false;
  if (!picture.texture) {
    list_->fill(*area, color);
    return true;
  }
  const TintedCopy ready = tints_.tinted(picture, textures_.opaque(picture.texture), color);
  // A texture made for the very pixels the copy covers is copied onto them unscaled.
  const SDL_Rect pixels = whole_pixels(*area);
  int w = 0, h = 0;
  SDL_QueryTexture(ready.texture, nullptr, nullptr, &w, &h);
  const bool exact = w == pixels.w && h == pixels.h;
  const SDL_FRect onto = exact ? SDL_FRect{static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                                           static_cast<float>(w), static_cast<float>(h)}
                               : *area;
  // The copy's tint may hold none of the strength: it can be in the tinted texture's pixels.
  const bool full_strength = color.a == 255;
  // An opaque picture drawn at full strength covers what lies beneath: no blending needed.
  list_->copy(ready.texture, onto, ready.tint, !(ready.opaque && full_strength),
              full_strength ? hidden_by(picture.texture, *area) : SDL_Rect{});
  return true;
}

void FrameRecorder::add(const frame::Picture& picture) {
  const Picture drawn = texture_of(picture);
  const SDL_Color color = to_sdl(picture.tint, picture.strength);
  if (!picture.clip && blit_upright(drawn, picture.quad, color)) return;
  list_->triangles(drawn.texture, picture.clip ? fill_triangles(picture.quad, color, picture.clip->method,
                                                                picture.clip->amount)
                                               : quad_triangles(picture.quad, color));
}

// The mask is checked before the empty source, because a masked element without a picture still
// needs the mask's shape. An empty source without a mask gives no texture, which draws as a plain
// fill or plain triangles in the tint.
Picture FrameRecorder::texture_of(const frame::Picture& picture) {
  const ui::Texture& source = picture.source;
  if (picture.scratch) return masked(*picture.scratch, source, picture.quad);
  if (source.empty()) return {};
  if (const std::optional<SDL_Rect> px = exact_size(picture.quad)) {
    const Picture exact = source.pixels ? textures_.exact_pixels(source.pixels, px->w, px->h)
                                        : textures_.exact_art(source.asset, px->w, px->h);
    // Without an exact texture, the picture falls through to one chosen for its rough size.
    if (exact.texture) return exact;
  }
  return textures_.texture(source, picture.quad.width(), picture.quad.height());
}

Picture FrameRecorder::masked(const frame::ScratchMask& scratch, const ui::Texture& source, const Quad& quad) {
  const std::shared_ptr<ui::PixelBuffer>& mask = scratch.pixels;
  const std::optional<SDL_Rect> px = exact_size(quad);
  // A plain coloured cover is the mask itself, tinted by the element's colour.
  if (source.empty() || !mask) {
    const Picture exact = mask && px ? textures_.exact_pixels(mask, px->w, px->h) : Picture{};
    return exact.texture ? exact : textures_.pixels(mask);
  }
  MaskedLayer& layer = layers_[scratch.element.key()];
  layer.drawn = true;
  std::optional<PictureView> view;
  if (source.pixels) {
    view = view_of(*source.pixels);
    // The pixels come straight from the source here; dropping the loaded picture makes
    // load_cover() load again if the element goes back to an asset.
    layer.picture.reset();
  } else {
    if (!load_cover(layer, source.asset, quad, px)) return {textures_.placeholder(), std::nullopt};
    view = view_of(*layer.picture);
  }
  // An asset has no revision: when its picture changes, load_cover() drops the layer's texture,
  // and that alone makes the layer out of date.
  const std::uint64_t picture_revision = source.pixels ? source.pixels->revision : 0;
  // Both the mask's address and its revision count, so another buffer and new scratches in the
  // same buffer each compose the layer again.
  const bool current = layer.texture && layer.mask == mask.get() && layer.mask_revision == mask->revision &&
                       layer.picture_revision == picture_revision;
  if (!current) {
    layer.mask = mask.get();
    layer.mask_revision = mask->revision;
    layer.picture_revision = picture_revision;
    if (!compose(layer, *view, *mask)) return {textures_.placeholder(), std::nullopt};
  }
  // The view points into the layer's own pixels, so it holds only until the layer is composed
  // again or forgotten.
  return {layer.texture.get(), PictureView{layer.composed.data(), view->width, view->height, view->width * 4}};
}

bool FrameRecorder::load_cover(MaskedLayer& layer, const std::string& asset, const Quad& quad,
                               const std::optional<SDL_Rect>& exact) {
  // At the pixels it covers once its size holds from one frame to the next; until then at a size bucket.
  const std::pair<int, int> asked = exact ? std::pair{exact->w, exact->h} : std::pair{0, 0};
  const int held = layer.covered.ask(asked, frame_);
  const int raster = art_.raster_width(asset, quad.width(), quad.height());
  if (art_.is_broken(asset)) return false;
  // A layer already at the asked size is tested first, so it stays there without drawing on the
  // budget for exact sizes.
  const bool at_its_pixels = exact && (layer.size == asked || textures_.take_exact_budget(held, exact->w, exact->h));
  // The zero height tells a bucket from an exact size, which is at least one pixel high: a bucket
  // of 256 is {256, 0}, exact pixels {256, 256}.
  const std::pair<int, int> size = at_its_pixels ? asked : std::pair{raster, 0};
  if (!layer.picture || layer.asset != asset || layer.size != size) {
    layer.picture = at_its_pixels ? art_.load_exact(asset, asked.first, asked.second) : as_rgba(art_.load(asset, raster));
    layer.asset = asset;
    layer.size = size;
    // Makes masked() compose the layer from the new picture.
    layer.texture.reset();
  }
  return layer.picture != nullptr;
}

bool FrameRecorder::compose(MaskedLayer& layer, const PictureView& view, const ui::PixelBuffer& mask) {
  if (view.width <= 0 || view.height <= 0) return false;
  // Kept in the layer as well as uploaded, because masked() hands out a view of these pixels with
  // the texture.
  layer.composed = masked_pixels(view, mask);
  return upload_rgba(renderer_, layer.texture, layer.composed.data(), view.width, view.height, view.width * 4);
}

// An element left out of a single frame loses its layer and is composed afresh when it returns.
void FrameRecorder::forget_undrawn_layers() {
  std::erase_if(layers_, [](const auto& entry) { return !entry.second.drawn; });
}

void FrameRecorder::add(const frame::PaintLayer& layer) {
  SDL_Color white = kOpaqueWhite;
  // Only the alpha carries the strength; white leaves the layer's own colours as they are.
  white.a = to_sdl({1, 1, 1, 1}, layer.strength).a;
  list_->triangles(textures_.pixels(layer.pixels).texture, quad_triangles(layer.quad, white));
}

void FrameRecorder::add(const frame::TextRun& run) {
  TextStyle style{static_cast<int>(std::lround(run.font_pixels)), run.bold, static_cast<int>(run.box_width), run.align,
                  0};
  const RenderedText glyphs = texts_.render(run.text, style);
  if (!glyphs.texture) return;
  float x = 0;
  // Glyphs 150 wide in a box of 200 start at 25 when centred and at 50 when aligned right.
  if (run.align == ui::TextAlign::center) x = (run.box_width - static_cast<float>(glyphs.width)) / 2;
  if (run.align == ui::TextAlign::right) x = run.box_width - static_cast<float>(glyphs.width);
  // Negative for text taller than its box, which then sticks out equally above and below.
  const float y = (run.box_height - static_cast<float>(glyphs.height)) / 2;
  // Copied at the texture's own size from the box's corner, so the glyphs are neither turned nor
  // scaled with the box.
  if (run.screen_aligned) {
    const engine::Vec2 corner = run.box.at(0, 0);
    const SDL_FRect area{corner.x + x, corner.y + y, static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)};
    return list_->copy(glyphs.texture, area, to_sdl(run.colour, run.strength));
  }
  // Turns pixel offsets within the box into fractions of it, so the text follows the box however
  // it is turned. Glyphs 150 wide at 25 in a box of 200 span 0.125 to 0.875.
  auto place = [&](const RenderedText& r, float left, float top) {
    return run.box.part(left / run.box_width, top / run.box_height, (left + static_cast<float>(r.width)) / run.box_width,
                        (top + static_cast<float>(r.height)) / run.box_height);
  };
  if (run.outline.a > 0) {
    // A 28 pixel font gets an outline of 2; a 5 pixel one would round to 0 and is held at 1.
    style.outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.pixels) * kOutlineShare)));
    // The outline's rendering is padded by the outline on every side, so it is
    // wrapped that much wider to put its lines exactly around the glyphs'.
    style.wrap_width += 2 * style.outline;
    // Added to the list before the glyphs, so that they lie on top of it.
    const RenderedText outline = texts_.render(run.text, style);
    const auto o = static_cast<float>(style.outline);
    if (outline.texture)
      list_->triangles(outline.texture, quad_triangles(place(outline, x - o, y - o), to_sdl(run.outline, run.strength)));
  }
  list_->triangles(glyphs.texture, quad_triangles(place(glyphs, x, y), to_sdl(run.colour, run.strength)));
}

void FrameRecorder::add(const frame::Particles& particles) {
  SDL_Texture* texture = particles.sprite.empty()
                             ? textures_.dot()
                             : textures_.art(particles.sprite, particles.sprite_pixels, particles.sprite_pixels).texture;
  std::vector<SDL_Vertex> vertices;
  // Two triangles a speck; all specks share one texture and so go out as a single command.
  vertices.reserve(particles.specks.size() * 6);
  for (const frame::Speck& speck : particles.specks) {
    const std::vector<SDL_Vertex> one = quad_triangles(speck.quad, to_sdl(speck.colour, particles.strength));
    vertices.insert(vertices.end(), one.begin(), one.end());
  }
  list_->triangles(texture, vertices);
}

void FrameRecorder::add(const frame::Fill& fill) {
  list_->fill({fill.area.x, fill.area.y, fill.area.width, fill.area.height}, to_sdl(fill.colour));
}

}  // namespace desktop
