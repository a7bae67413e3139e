/*
 * Walks the world's components in draw order and records each visible one in a DrawList as fills,
 * copies or triangles. For each element the path is the same: its corners go to screen pixels, a
 * texture fitting that size is fetched, and the colour is multiplied by the group's alpha. Upright
 * pictures become plain copies, while turned or partly filled ones, text, paint and particles
 * become triangles. record sets the list and screen that the drawing methods use, so they work
 * only from within it. It also closes the frame for the caches and drops masked layers that were
 * not drawn.
 */
#include "platform/desktop/sdl/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/draw_sequence.h"
#include "platform/engine/object.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace desktop {

using engine::Vec2;

namespace {
// An outline is this share of the font's pixel size, at least one pixel.
constexpr float kOutlineShare = 1.0f / 14;
constexpr SDL_Color kOpaqueWhite{255, 255, 255, 255};

float alpha_of(const engine::Component& c) { return ui::group_alpha(c.object()); }

// The centred part of `quad` that has the proportions `aspect` (width / height).
Quad fitted(const Quad& quad, float aspect) {
  const float w = quad.width();
  const float h = quad.height();
  if (aspect <= 0 || w <= 0 || h <= 0) return quad;
  // The quad is wider than the picture, so the sides give way: for 200 x 100 and aspect 1 the
  // margin is (1 - 100 / 200) / 2 = 0.25 and the middle half stays.
  if (w / h > aspect) {
    const float margin = (1 - h * aspect / w) / 2;
    return quad.part(margin, 0, 1 - margin, 1);
  }
  // The quad is taller, so top and bottom give way: 100 x 200 at aspect 1 also leaves a margin of
  // 0.25 at each end.
  const float margin = (1 - w / aspect / h) / 2;
  return quad.part(0, margin, 1, 1 - margin);
}

// Zero stands for an unknown proportion, which fitted answers with the whole quad.
float texture_aspect(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || h == 0) return 0;
  return static_cast<float>(w) / static_cast<float>(h);
}

// The view borrows the buffer's memory and must not outlive it or a resize of it.
PictureView view_of(const ui::PixelBuffer& p) { return {p.rgba.data(), p.width, p.height, p.width * 4}; }

// The whole pixels of an upright quad, the size a texture copied unscaled onto it has; none for any other quad.
std::optional<SDL_Rect> exact_size(const Quad& quad) {
  const std::optional<SDL_FRect> area = upright_area(quad);
  if (!area) return std::nullopt;
  const SDL_Rect pixels = whole_pixels(*area);
  // An area thinner than one pixel is cut to zero and has no exact size.
  if (pixels.w <= 0 || pixels.h <= 0) return std::nullopt;
  return pixels;
}
}  // namespace

// An object without a RectTransform has no quad, and the drawing methods then skip it.
std::optional<Quad> screen_quad(const engine::GameObject& object) {
  const auto* rect = object.get<ui::RectTransform>();
  if (!rect) return std::nullopt;
  engine::Vec3 corners[4];
  rect->world_corners(corners);
  Quad q;
  for (int i = 0; i < 4; ++i) q.corners[i] = object.world().screen().world_to_screen(corners[i].xy());
  return q;
}

ScenePainter::ScenePainter(SDL_Renderer* renderer, ArtLibrary& art, FontLibrary& fonts)
    : renderer_(renderer), art_(art), textures_(renderer, art), tints_(renderer), texts_(renderer, fonts) {}

void ScenePainter::record(engine::World& world, DrawList& list) {
  screen_ = &world.screen();
  list_ = &list;
  // Every mark is cleared first; masked sets it again for the layers it meets, and whatever stays
  // unmarked is forgotten after the walk.
  for (auto& [key, layer] : layers_) layer.drawn = false;
  for (engine::Component* c : draw_sequence(world)) draw_component(*c);
  // The list belongs to the caller, so the pointer is dropped as soon as the walk is over.
  list_ = nullptr;
  // The clean-up waits until all components are recorded, since layers and cache entries are
  // judged by what the whole frame used.
  forget_undrawn_layers();
  texts_.end_frame();
  textures_.end_frame();
  tints_.end_frame();
  ++frame_;
}


// The first matching type draws the component; one of no listed type draws nothing.
void ScenePainter::draw_component(engine::Component& component) {
  if (auto* image = dynamic_cast<ui::Image*>(&component)) return draw_image(*image);
  if (auto* raw = dynamic_cast<ui::RawImage*>(&component)) return draw_raw_image(*raw);
  if (auto* text = dynamic_cast<ui::Text*>(&component)) return draw_text(*text);
  if (auto* paint = dynamic_cast<surfaces::PaintSurface*>(&component)) return draw_paint(*paint);
  if (auto* particles = dynamic_cast<fx::ParticleSystem*>(&component)) return draw_particles(*particles);
}

void ScenePainter::triangles(SDL_Texture* texture, std::vector<SDL_Vertex> vertices) {
  list_->triangles(texture, std::move(vertices));
}

// The screen pixels that the picture's opaque core surely covers, or an empty rectangle. Too small
// merely costs drawing, while too large would leave holes, so every rounding goes inward. For a
// texture 100 wide drawn 50 wide at x 10, with a core from 9 to 89: scaling trims the core to
// 10..88, which maps to 5..44, and after another pixel off each side the result is 16..53.
SDL_Rect ScenePainter::hidden_by(SDL_Texture* texture, const SDL_FRect& area) const {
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
  // A left or top edge is rounded up and a right or bottom edge down, so a partly covered screen
  // pixel does not count as covered.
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

bool ScenePainter::blit_upright(const Picture& picture, const Quad& quad, SDL_Color color) {
  const std::optional<SDL_FRect> area = upright_area(quad);
  if (!area) return false;
  if (!picture.texture) {
    list_->fill(*area, color);
    return true;
  }
  // From here the texture and tint of the result belong together: drawing the tinted texture with
  // the original colour would apply the colour twice.
  const TintedCopy ready = tints_.tinted(picture, textures_.opaque(picture.texture), color);
  // A texture made for the very pixels the copy covers is copied onto them unscaled.
  const SDL_Rect pixels = whole_pixels(*area);
  int w = 0, h = 0;
  SDL_QueryTexture(ready.texture, nullptr, nullptr, &w, &h);
  // Compared in whole pixels: a texture 99 wide on an area 99.8 wide is exact, and is copied 99
  // wide from the cut corner instead of being resampled by a fraction.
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

// The sprite's stated native size wins, which avoids fetching a texture just to measure it.
// Without a size or an asset the result is 0 and the image keeps its quad.
float ScenePainter::aspect_of(const ui::Image& image, const Quad& quad) {
  const Vec2 native = image.sprite.native_size;
  if (native.x > 0 && native.y > 0) return native.x / native.y;
  if (image.sprite.asset.empty()) return 0;
  return texture_aspect(textures_.art(image.sprite.asset, quad.width(), quad.height()).texture);
}

void ScenePainter::draw_image(const ui::Image& image) {
  const std::optional<Quad> quad = screen_quad(image.object());
  if (!quad) return;
  // The quad is narrowed before the picture is fetched, so the texture is chosen for the size
  // really shown.
  const Quad shown = image.preserve_aspect ? fitted(*quad, aspect_of(image, *quad)) : *quad;
  const Picture drawn = picture(image, ui::Texture{image.sprite.asset, nullptr}, shown);
  const SDL_Color color = to_sdl(image.color, alpha_of(image));
  const bool simple = image.type == ui::ImageType::simple;
  // A partly filled image skips the copy even when upright, because the copy would draw the whole
  // picture.
  if (simple && blit_upright(drawn, shown, color)) return;
  triangles(drawn.texture, simple ? quad_triangles(shown, color)
                                  : fill_triangles(shown, color, image.fill_method, image.fill_amount));
}

void ScenePainter::draw_raw_image(const ui::RawImage& image) {
  std::optional<Quad> quad = screen_quad(image.object());
  if (!quad) return;
  const Picture drawn = picture(image, image.texture, *quad);
  const SDL_Color color = to_sdl(image.color, alpha_of(image));
  if (!blit_upright(drawn, *quad, color)) triangles(drawn.texture, quad_triangles(*quad, color));
}

Picture ScenePainter::picture(const ui::Graphic& graphic, const ui::Texture& source, const Quad& quad) {
  // What was rubbed off stays off while nobody rubs: the mask applies whether or
  // not the surface is taking strokes right now.
  const auto* scratch = graphic.object().get<surfaces::ScratchSurface>();
  // Checked ahead of the empty source, since a plain coloured cover has no picture but still has a
  // mask to show.
  if (scratch) return masked(graphic, *scratch, source, quad);
  if (source.empty()) return {};
  // An upright quad first asks for a texture of exactly its pixels. If none is given, or the quad
  // is turned, the lookup by approximate size below serves instead.
  if (const std::optional<SDL_Rect> px = exact_size(quad)) {
    const Picture exact = source.pixels ? textures_.exact_pixels(source.pixels, px->w, px->h)
                                        : textures_.exact_art(source.asset, px->w, px->h);
    if (exact.texture) return exact;
  }
  return textures_.texture(source, quad.width(), quad.height());
}

Picture ScenePainter::masked(const ui::Graphic& graphic, const surfaces::ScratchSurface& scratch,
                             const ui::Texture& source, const Quad& quad) {
  const std::shared_ptr<ui::PixelBuffer>& mask = scratch.mask().pixels;
  const std::optional<SDL_Rect> px = exact_size(quad);
  // A plain coloured cover is the mask itself, tinted by the element's colour.
  if (source.empty() || !mask) {
    const Picture exact = mask && px ? textures_.exact_pixels(mask, px->w, px->h) : Picture{};
    return exact.texture ? exact : textures_.pixels(mask);
  }
  // Index and revision together make the key, so an id with the same index and another revision
  // gets a layer of its own.
  MaskedLayer& layer = layers_[{graphic.id().index, graphic.id().revision}];
  // Marked before anything can fail, so a layer showing the placeholder this frame is still kept
  // for the next.
  layer.drawn = true;
  std::optional<PictureView> view;
  if (source.pixels) {
    view = view_of(*source.pixels);
    // Dropping the loaded picture makes load_cover load afresh, and discard the texture, if the
    // element later returns to an asset.
    layer.picture.reset();
  } else {
    if (!load_cover(layer, source.asset, quad, px)) return {textures_.placeholder(), std::nullopt};
    view = view_of(*layer.picture);
  }
  const std::uint64_t picture_revision = source.pixels ? source.pixels->revision : 0;
  // The composed texture is reused while the mask's address and both revisions hold. A picture
  // from an asset has no revision and counts as 0; load_cover reports a change of it by resetting
  // the texture.
  const bool current = layer.texture && layer.mask == mask.get() && layer.mask_revision == mask->revision &&
                       layer.picture_revision == picture_revision;
  if (!current) {
    layer.mask = mask.get();
    layer.mask_revision = mask->revision;
    layer.picture_revision = picture_revision;
    if (!compose(layer, *view, *mask)) return {textures_.placeholder(), std::nullopt};
  }
  // The pixels go along with the texture so that a tint can be multiplied into them. They live in
  // the layer and hold until it is composed again or forgotten.
  return {layer.texture.get(), PictureView{layer.composed.data(), view->width, view->height, view->width * 4}};
}

bool ScenePainter::load_cover(MaskedLayer& layer, const std::string& asset, const Quad& quad,
                              const std::optional<SDL_Rect>& exact) {
  // At the pixels it covers once its size holds from one frame to the next; until then at a size bucket.
  const std::pair<int, int> asked = exact ? std::pair{exact->w, exact->h} : std::pair{0, 0};
  const int held = layer.covered.ask(asked, frame_);
  const int raster = art_.raster_width(asset, quad.width(), quad.height());
  if (art_.is_broken(asset)) return false;
  // A cover already held at the asked size stays there without drawing on the budget, as the
  // second test is then not run.
  const bool at_its_pixels = exact && (layer.size == asked || textures_.take_exact_budget(held, exact->w, exact->h));
  // A bucket size has height 0 and an exact size has positive sides, so the two cannot be mistaken
  // for each other in layer.size.
  const std::pair<int, int> size = at_its_pixels ? asked : std::pair{raster, 0};
  if (!layer.picture || layer.asset != asset || layer.size != size) {
    layer.picture = at_its_pixels ? art_.load_exact(asset, asked.first, asked.second) : as_rgba(art_.load(asset, raster));
    layer.asset = asset;
    layer.size = size;
    // The old texture shows the previous picture; without it masked finds the layer out of date
    // and composes anew.
    layer.texture.reset();
  }
  return layer.picture != nullptr;
}

bool ScenePainter::compose(MaskedLayer& layer, const PictureView& view, const ui::PixelBuffer& mask) {
  if (view.width <= 0 || view.height <= 0) return false;
  // The result is stored in the layer, not in a local, because masked hands out a view of it after
  // the upload.
  layer.composed = masked_pixels(view, mask);
  return upload_rgba(renderer_, layer.texture, layer.composed.data(), view.width, view.height, view.width * 4);
}

void ScenePainter::forget_undrawn_layers() {
  std::erase_if(layers_, [](const auto& entry) { return !entry.second.drawn; });
}

void ScenePainter::draw_text(const ui::Text& text) {
  std::optional<Quad> quad = screen_quad(text.object());
  const auto* rect = text.object().get<ui::RectTransform>();
  // The quad is tested first: it exists only if the object has a RectTransform, which makes rect
  // valid in the tests after it. A zero height would also divide by zero below.
  if (!quad || rect->size.x == 0 || rect->size.y == 0 || text.text.empty()) return;
  // Text is set in the rectangle's own frame at the pixel size its height has on
  // screen, then mapped onto the (maybe turned) rectangle.
  const float pixels_per_unit = quad->height() / std::abs(rect->size.y);
  const float box_w = std::abs(rect->size.x) * pixels_per_unit;
  const float box_h = quad->height();
  if (box_w < 1 || box_h < 1) return;
  TextStyle style{static_cast<int>(std::lround(text.font_size * pixels_per_unit)), text.bold,
                  static_cast<int>(box_w), text.align, 0};
  const RenderedText glyphs = texts_.render(text.text, style);
  if (!glyphs.texture) return;
  float x = 0;
  // For text wider than the box the offset turns negative, so it sticks out equally on both sides.
  // The height below is centred the same way for every alignment.
  if (text.align == ui::TextAlign::center) x = (box_w - static_cast<float>(glyphs.width)) / 2;
  if (text.align == ui::TextAlign::right) x = box_w - static_cast<float>(glyphs.width);
  const float y = (box_h - static_cast<float>(glyphs.height)) / 2;
  auto place = [&](const RenderedText& r, float left, float top) {
    // Pixel positions become fractions of the box, so the text turns and skews with the quad. They
    // may lie outside 0..1 where the text overflows.
    return quad->part(left / box_w, top / box_h, (left + static_cast<float>(r.width)) / box_w,
                      (top + static_cast<float>(r.height)) / box_h);
  };
  const float alpha = alpha_of(text);
  if (text.outline.a > 0) {
    // At 28 pixels the outline is 2; at 5 pixels the share rounds to 0 and is raised to 1.
    style.outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.pixels) * kOutlineShare)));
    // The outline's rendering is padded by the outline on every side, so it is
    // wrapped that much wider to put its lines exactly around the glyphs'.
    style.wrap_width += 2 * style.outline;
    const RenderedText outline = texts_.render(text.text, style);
    const auto o = static_cast<float>(style.outline);
    // Recorded before the glyphs so that it lies beneath them, and shifted by its padding to line
    // up. If its rendering fails, the text is still drawn.
    if (outline.texture) triangles(outline.texture, quad_triangles(place(outline, x - o, y - o), to_sdl(text.outline, alpha)));
  }
  triangles(glyphs.texture, quad_triangles(place(glyphs, x, y), to_sdl(text.color, alpha)));
}

void ScenePainter::draw_paint(const surfaces::PaintSurface& surface) {
  std::optional<Quad> quad = screen_quad(surface.object());
  if (!quad || !surface.layer().pixels) return;
  SDL_Color white = kOpaqueWhite;
  // Paint keeps its own colours, so white is used and just the group's alpha is passed, rounded as
  // for other elements.
  white.a = to_sdl({1, 1, 1, 1}, alpha_of(surface)).a;
  triangles(textures_.pixels(surface.layer().pixels).texture, quad_triangles(*quad, white));
}

void ScenePainter::draw_particles(const fx::ParticleSystem& system) {
  const std::vector<fx::Particle>& particles = system.particles();
  if (particles.empty() || !screen_) return;
  const engine::Mat4 m = system.object().world_matrix();
  auto to_screen = [&](float x, float y) { return screen_->world_to_screen(m.transform_point({x, y, 0}).xy()); };
  // All particles share one texture, chosen for the largest of them, so the whole system is
  // recorded in one call.
  float largest = 0;
  for (const fx::Particle& p : particles) largest = std::max(largest, p.size);
  // Measured between two transformed points, so the system's scale and turn and the screen's scale
  // are included.
  const float largest_px = (to_screen(largest, 0) - to_screen(0, 0)).length();
  SDL_Texture* texture =
      system.sprite.empty() ? textures_.dot() : textures_.art(system.sprite.asset, largest_px, largest_px).texture;
  const float alpha = alpha_of(system);
  std::vector<SDL_Vertex> vertices;
  // Each quad adds two triangles of three vertices.
  vertices.reserve(particles.size() * 6);
  for (const fx::Particle& p : particles) {
    const float h = p.size / 2;
    // The corners follow the order of Quad: bottom left, top left, top right, bottom right, with y
    // growing upward before the conversion to the screen. Each corner is transformed by itself, so
    // the squares turn with the system.
    const Quad q{{to_screen(p.position.x - h, p.position.y - h), to_screen(p.position.x - h, p.position.y + h),
                  to_screen(p.position.x + h, p.position.y + h), to_screen(p.position.x + h, p.position.y - h)}};
    const std::vector<SDL_Vertex> one = quad_triangles(q, to_sdl(p.color, alpha));
    vertices.insert(vertices.end(), one.begin(), one.end());
  }
  // The vertices stand in particle order, so a later particle lies over an earlier one.
  triangles(texture, vertices);
}

}  // namespace desktop
