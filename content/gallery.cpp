/*
 * Builds the demo scene as a tree of objects under one canvas. Small helpers make a placed, sized
 * element and hang a picture or caption on it, and each exhibit is put together from them.
 * Whatever moves later is handed back to the scene builder, which gives the bar, the ring and the
 * pouch to a single motion component. The button is wired on the spot to its own counter, which
 * gets handles to the label, confetti and sound.
 */
#include "content/gallery.h"

#include <string>

#include "content/gallery_counter.h"
#include "content/gallery_motion.h"
#include "content/sound_clips.h"
#include "platform/engine/object.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {
// Columns of the layout, in canvas units from the centre.
constexpr float kLeft = -600;
constexpr float kRight = 600;
constexpr Color kInk{0.29f, 0.23f, 0.48f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Gives the new object its rect before anything else is added, because picture() and add_title()
// read or change that rect afterwards.
GameObject& element(World& world, const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
  GameObject& o = world.create_object(name, &parent);
  auto& rect = o.add<ui::RectTransform>();
  rect.size = size;
  rect.set_anchored_position(at);
  return o;
}

// The object must already have a sized RectTransform: the sprite takes its size from there, so a
// picture fills its element exactly.
ui::Image& picture(GameObject& o, const std::string& file) {
  auto& image = o.add<ui::Image>();
  image.sprite = {"gallery/" + file, o.get<ui::RectTransform>()->size};
  return image;
}

ui::Text& caption(World& world, GameObject& parent, const std::string& name, Vec2 at, const std::string& words,
                  float font_size = 40) {
  // The box is 1.6 times as high as the letters: the default 40 gives 64 units. The width stays
  // 520 whatever the words.
  auto& text = element(world, name, parent, at, {520, font_size * 1.6f}).add<ui::Text>();
  text.text = words;
  text.font_size = font_size;
  text.color = kInk;
  return text;
}

void add_title(World& world, GameObject& canvas) {
  ui::Text& title = caption(world, canvas, "Title", {0, 455}, "Pouch Atelier gallery", 76);
  // At size 76 the caption box would be 520 by 121.6, so the title gets a wider one of its own.
  title.object().get<ui::RectTransform>()->size = {1400, 120};
  title.bold = true;
  title.outline = kWhite;
  auto& sparkles = element(world, "Sparkles", canvas, {0, 455}, {10, 10}).add<fx::ParticleSystem>();
  sparkles.sprite = {"gallery/sparkle.svg", {64, 64}};
  // With a lifetime of 2, this rate keeps about 6 * 2 = 12 sparkles alive at once.
  sparkles.emission_rate = 6;
  sparkles.lifetime = 2;
  sparkles.start_speed = 40;
  sparkles.spread_degrees = 90;
  sparkles.emit_radius = 700;
  sparkles.start_size = 30;
  sparkles.size_spread = 10;
  sparkles.start_color = {1, 0.85f, 0.3f, 1};
  // The sparkles start by themselves; the confetti in add_button() leaves this unset and waits for
  // celebrate().
  sparkles.play_on_enable = true;
}

// The caption hangs on the canvas, not on the pouch, so it stays level while GalleryMotion tilts
// the pouch.
GameObject& add_pictures(World& world, GameObject& canvas) {
  GameObject& pouch = element(world, "Pouch", canvas, {kLeft, 170}, {400, 320});
  picture(pouch, "pouch.svg");
  caption(world, canvas, "PouchCaption", {kLeft, -20}, "A picture, swaying");
  return pouch;
}

ui::Image& add_ring(World& world, GameObject& canvas) {
  GameObject& ring = element(world, "Ring", canvas, {kLeft, -230}, {200, 200});
  ui::Image& image = picture(ring, "ring.svg");
  // The fill amount that GalleryMotion sets each frame shows as a sweep round the ring only with
  // this type and method.
  image.type = ui::ImageType::filled;
  image.fill_method = ui::FillMethod::radial;
  caption(world, canvas, "RingCaption", {kLeft, -380}, "A radial fill");
  return image;
}

void add_button(World& world, GameObject& canvas) {
  GameObject& button = element(world, "PressButton", canvas, {0, 170}, {360, 120});
  picture(button, "button.svg");
  auto& label = element(world, "Label", button, {0, 6}, {340, 80}).add<ui::Text>();
  // The counter words its label with the same function, so the text before the first press is
  // simply its case for 0.
  label.text = GalleryCounter::label_for(0);
  label.font_size = 32;
  label.bold = true;
  label.color = kWhite;
  auto& confetti = element(world, "Confetti", canvas, {0, 170}, {10, 10}).add<fx::ParticleSystem>();
  confetti.sprite = {"gallery/sparkle.svg", {64, 64}};
  confetti.lifetime = 1.4f;
  confetti.start_speed = 520;
  confetti.speed_spread = 200;
  // A piece thrown straight up at 520 stops rising after 520 / 900, about 0.58 s, and falls for
  // the rest of its 1.4 s.
  confetti.gravity = {0, -900};
  confetti.start_size = 26;
  confetti.size_spread = 10;
  confetti.start_color = {1, 0.55f, 0.7f, 1};
  auto& sound = button.add<fx::AudioSource>();
  auto& counter = button.add<GalleryCounter>();
  counter.label = label.self<ui::Text>();
  counter.confetti = confetti.self<fx::ParticleSystem>();
  counter.sound = sound.self<fx::AudioSource>();
  counter.click = sound_clip("click.wav");
  auto& press = button.add<ui::Button>();
  // The action keeps a handle to the counter, made here, rather than a reference to this
  // function's local variable, which is gone by the time of a press.
  press.add_action("celebrate", [ref = counter.self<GalleryCounter>()] { ref->celebrate(); });
  caption(world, canvas, "ButtonCaption", {0, 60}, "A button with sound");
}

ui::Slider& add_bar(World& world, GameObject& canvas) {
  GameObject& bar = element(world, "Progress", canvas, {0, -300}, {600, 48});
  picture(bar, "bar_back.svg");
  // Same size as the back and centred on it, so a full bar covers the back from end to end.
  GameObject& fill = element(world, "Fill", bar, {0, 0}, {600, 48});
  ui::Image& fill_image = picture(fill, "bar_fill.svg");
  fill_image.type = ui::ImageType::filled;
  fill_image.fill_method = ui::FillMethod::horizontal;
  auto& slider = bar.add<ui::Slider>();
  // The slider sits on the back and reaches its moving part through this handle; GalleryMotion
  // then only has to set the slider's value.
  slider.fill = fill_image.self<ui::Image>();
  caption(world, canvas, "ProgressCaption", {0, -380}, "A progress bar");
  return slider;
}

void add_scratch_patch(World& world, GameObject& canvas) {
  // The prize and the foil share one place and size, and the foil is made second so that it covers
  // the prize until it is scratched.
  picture(element(world, "Prize", canvas, {kRight, 170}, {360, 240}), "prize.svg");
  GameObject& foil = element(world, "Foil", canvas, {kRight, 170}, {360, 240});
  picture(foil, "foil.svg");
  auto& scratch = foil.add<surfaces::ScratchSurface>();
  // One cell of the surface for each canvas unit of the 360 by 240 foil; change both together to
  // keep the cells square.
  scratch.set_resolution(360, 240);
  scratch.brush_radius = 36;
  caption(world, canvas, "FoilCaption", {kRight, -20}, "Scratch the foil");
}

void add_paint_patch(World& world, GameObject& canvas) {
  GameObject& patch = element(world, "PaintPatch", canvas, {kRight, -230}, {360, 240});
  picture(patch, "paint_canvas.svg");
  patch.add<surfaces::PaintSurface>().set_resolution(360, 240);
  // A bare object with no rect or picture: it only carries the decal's colour and radius next to
  // the painter component.
  GameObject& brush = world.create_object("Brush", &canvas);
  auto& decal = brush.add<surfaces::PaintDecal>();
  decal.color = {0.94f, 0.33f, 0.55f, 1};
  decal.radius = 16;
  brush.add<surfaces::ScreenHitPainter>();
  caption(world, canvas, "PaintCaption", {kRight, -380}, "Paint on the canvas");
}
}  // namespace

void build_gallery(World& world) {
  GameObject& canvas = world.create_object("Canvas");
  canvas.add<ui::RectTransform>().size = ui::Canvas::kReference;
  canvas.add<ui::Canvas>();
  // Made first, at the full size of the canvas, so that the exhibits added after it lie in front.
  picture(element(world, "Backdrop", canvas, {0, 0}, ui::Canvas::kReference), "backdrop.svg");
  add_title(world, canvas);
  GameObject& pouch = add_pictures(world, canvas);
  ui::Image& ring = add_ring(world, canvas);
  add_button(world, canvas);
  ui::Slider& bar = add_bar(world, canvas);
  add_scratch_patch(world, canvas);
  add_paint_patch(world, canvas);
  // Added last because it needs handles to three exhibits that must exist by then.
  auto& motion = canvas.add<GalleryMotion>();
  motion.bar = bar.self<ui::Slider>();
  motion.ring = ring.self<ui::Image>();
  motion.swaying = pouch.ref();
}

}  // namespace content
