/*
 * Turns each component of the draw sequence into a frame item chosen by its concrete type, and
 * passes over other kinds. Graphics and painted layers are placed by screen_quad, which maps the
 * rectangle's world corners to the screen, and are left out when it gives nothing. Particles are
 * placed through their object's world matrix instead. The walker holds only references to the
 * screen, the art callback and the output, so it must not outlive the walk_world call that makes
 * it.
 */
#include "platform/frame/world_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/draw_sequence.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace frame {

using engine::Vec2;

namespace {

float strength_of(const engine::Component& c) { return ui::group_alpha(c.object()); }

// What was rubbed off stays off while nobody rubs: the mask applies whether or
// not the surface is taking strokes right now.
std::optional<ScratchMask> scratch_of(const ui::Graphic& graphic) {
  const auto* scratch = graphic.object().get<surfaces::ScratchSurface>();
  if (!scratch) return std::nullopt;
  return ScratchMask{scratch->mask().pixels, graphic.id()};
}

class Walker {
 public:
  Walker(engine::World& world, const ArtAspect& art_aspect, Frame& out)
      : screen_(world.screen()), art_aspect_(art_aspect), out_(out) {}

  void add(engine::Component& component) {
    if (auto* image = dynamic_cast<ui::Image*>(&component)) return add_image(*image);
    if (auto* raw = dynamic_cast<ui::RawImage*>(&component)) return add_raw_image(*raw);
    if (auto* text = dynamic_cast<ui::Text*>(&component)) return add_text(*text);
    if (auto* paint = dynamic_cast<surfaces::PaintSurface*>(&component)) return add_paint(*paint);
    if (auto* particles = dynamic_cast<fx::ParticleSystem*>(&component)) return add_particles(*particles);
  }

 private:
  // The proportions the image keeps when it preserves its aspect.
  float aspect_of(const ui::Image& image, const Quad& quad) const {
    // The sprite's own size wins when both sides are positive, so 200 x 100 gives 2. The callback
    // is asked only for a named asset without such a size, and may itself be unset.
    const Vec2 native = image.sprite.native_size;
    if (native.x > 0 && native.y > 0) return native.x / native.y;
    if (image.sprite.asset.empty() || !art_aspect_) return 0;
    return art_aspect_(image.sprite.asset, quad.width(), quad.height());
  }

  void add_image(const ui::Image& image) {
    const std::optional<Quad> quad = screen_quad(image.object());
    if (!quad) return;
    Picture picture{ui::Texture{image.sprite.asset, nullptr},
                    image.preserve_aspect ? fitted(*quad, aspect_of(image, *quad)) : *quad,
                    image.color,
                    strength_of(image),
                    std::nullopt,
                    scratch_of(image)};
    // A simple image keeps its clip empty, so its fill settings have no effect.
    if (image.type != ui::ImageType::simple) picture.clip = Clip{image.fill_method, image.fill_amount};
    out_.items.emplace_back(std::move(picture));
  }

  void add_raw_image(const ui::RawImage& image) {
    const std::optional<Quad> quad = screen_quad(image.object());
    if (!quad) return;
    // A raw image always fills its whole rectangle: no aspect fit and no clip.
    out_.items.emplace_back(Picture{image.texture, *quad, image.color, strength_of(image), std::nullopt, scratch_of(image)});
  }

  void add_text(const ui::Text& text) {
    const std::optional<Quad> quad = screen_quad(text.object());
    const auto* rect = text.object().get<ui::RectTransform>();
    // A quad exists only with a rect transform, so testing it first keeps `rect` from being read
    // when null. A zero height would divide by zero below.
    if (!quad || rect->size.x == 0 || rect->size.y == 0 || text.text.empty()) return;
    // Text is set in the rectangle's own frame at the pixel size its height has
    // on screen, then mapped onto the (maybe turned) rectangle.
    const float pixels_per_unit = quad->height() / std::abs(rect->size.y);
    // For example, a 300 x 50 unit rectangle shown 100 pixels high has 2 pixels per unit: its box
    // is 600 x 100 and a font size of 20 becomes 40.
    const float box_width = std::abs(rect->size.x) * pixels_per_unit;
    const float box_height = quad->height();
    if (box_width < 1 || box_height < 1) return;
    out_.items.emplace_back(TextRun{text.text, text.font_size * pixels_per_unit, text.bold, text.align, text.color,
                                    text.outline, strength_of(text), *quad, box_width, box_height, false});
  }

  void add_paint(const surfaces::PaintSurface& surface) {
    const std::optional<Quad> quad = screen_quad(surface.object());
    if (!quad || !surface.layer().pixels) return;
    out_.items.emplace_back(PaintLayer{surface.layer().pixels, *quad, strength_of(surface)});
  }

  void add_particles(const fx::ParticleSystem& system) {
    const std::vector<fx::Particle>& particles = system.particles();
    if (particles.empty()) return;
    const engine::Mat4 m = system.object().world_matrix();
    // Particle positions are local, so they pass through the object's matrix before the screen's
    // mapping.
    auto to_screen = [&](float x, float y) { return screen_.world_to_screen(m.transform_point({x, y, 0}).xy()); };
    float largest = 0;
    for (const fx::Particle& p : particles) largest = std::max(largest, p.size);
    // The largest size is measured on screen as the distance between two mapped points, so the
    // object's position cancels out and its scale counts.
    Particles out{system.sprite.asset, (to_screen(largest, 0) - to_screen(0, 0)).length(), {}, strength_of(system)};
    out.specks.reserve(particles.size());
    for (const fx::Particle& p : particles) {
      // Each corner is mapped separately, so specks turn and stretch with the object. A size of 24
      // at (10, 0) spans local (-2, -12) to (22, 12).
      const float h = p.size / 2;
      const Quad q{{to_screen(p.position.x - h, p.position.y - h), to_screen(p.position.x - h, p.position.y + h),
                    to_screen(p.position.x + h, p.position.y + h), to_screen(p.position.x + h, p.position.y - h)}};
      out.specks.push_back({q, p.color});
    }
    out_.items.emplace_back(std::move(out));
  }

  const engine::Screen& screen_;
  const ArtAspect& art_aspect_;
  Frame& out_;
};

}  // namespace

std::optional<Quad> screen_quad(const engine::GameObject& object) {
  const auto* rect = object.get<ui::RectTransform>();
  if (!rect) return std::nullopt;
  engine::Vec3 corners[4];
  rect->world_corners(corners);
  Quad q;
  // Only x and y reach the screen; depth is dropped here.
  for (int i = 0; i < 4; ++i) q.corners[i] = object.world().screen().world_to_screen(corners[i].xy());
  return q;
}

void walk_world(engine::World& world, const ArtAspect& art_aspect, Frame& out) {
  // The size is overwritten, while items are appended to whatever `out` already holds.
  out.width = world.screen().width;
  out.height = world.screen().height;
  Walker walker(world, art_aspect, out);
  for (engine::Component* c : draw_sequence(world)) walker.add(*c);
}

}  // namespace frame
