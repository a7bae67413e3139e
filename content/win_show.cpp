/*
 * Builds the pieces of the finishing show under the layers the caller passes in. The flash, the
 * frame and the banner carry tweens tied to being shown, so activating their layer plays them, the
 * banner after a short delay. The confetti comes back as a list of particle systems for the caller
 * to start, and the Next button comes back inactive. The workbench's glide, the frame and the
 * burst of stars each take their place from a Showcase, so the same one must be passed to all
 * three or the photo and the pouch part.
 */
#include "content/win_show.h"

#include <cstdint>
#include <utility>

#include "content/level1_art.h"
#include "content/menu_kit.h"
#include "content/scene_kit.h"
#include "content/scenes.h"
#include "game/GotoScene.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::win_show {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kGlideSeconds = 0.8f;
// The photo's opening lies 34 of its 600 units above the frame's middle.
constexpr float kFrameScale = 1.15f;
constexpr float kOpeningAbove = 34;
constexpr float kBannerAfter = 0.5f;  // with the level-finished sound
constexpr float kBannerWords = 44;     // font size that keeps the longest banner on one line
constexpr float kNextLabelWords = 32;  // and the label under Next

struct Confetti {
  Vec2 at;
  float direction;
  engine::Color colour;
  const char* picture;  // a Level 1 picture, at its own size
};
// Degrees run anticlockwise from the right, so -90 is straight down and the corner throws lean
// inward: -55 on the left and -125 on the right are both 35 degrees off the vertical. Change such
// a pair together to keep the show even.
const Confetti kConfetti[] = {
    {{-760, 560}, -55, {1, 0.55f, 0.7f, 1}, "confetti.svg"},
    {{760, 560}, -125, {1, 0.85f, 0.35f, 1}, "confetti.svg"},
    {{0, 600}, -90, {0.55f, 0.9f, 0.75f, 1}, "confetti.svg"},
    {{-700, 580}, -60, {0.6f, 0.7f, 1, 1}, "confetti_dot.svg"},
    {{700, 580}, -120, {0.8f, 0.6f, 1, 1}, "confetti_square.svg"},
    {{-120, 620}, -95, {1, 0.7f, 0.4f, 1}, "confetti_square.svg"},
    {{-300, 620}, -80, {1, 0.9f, 0.5f, 1}, "sparkle.svg"},
    {{300, 620}, -100, {1, 0.6f, 0.75f, 1}, "sparkle.svg"},
};
// Counted up by one for each row of the table, so that throws with like settings do not move
// alike: the eight rows take 21 to 28. Up to 19 rows stay clear of the sparkles' 40.
constexpr std::uint64_t kFirstConfettiSeed = 21;
constexpr std::uint64_t kSparkleSeed = 40;

fx::ParticleSystem& add_strips(engine::World& world, GameObject& parent, const Confetti& c, std::uint64_t seed) {
  auto& burst = menu_kit::element(world, "Confetti", parent, c.at, {0, 0}).add<fx::ParticleSystem>();
  burst.sprite = level1_sprite(c.picture);
  burst.start_color = c.colour;
  burst.direction_degrees = c.direction;
  burst.spread_degrees = 50;
  burst.emit_radius = 70;  // a handful thrown, not one clump
  burst.start_speed = 650;
  burst.speed_spread = 250;
  // Over a lifetime of 2.6 seconds this pull alone adds 520 * 2.6 * 2.6 / 2, about 1758 units of
  // fall.
  burst.gravity = {0, -520};
  burst.lifetime = 2.6f;
  burst.start_size = 34;
  burst.size_spread = 10;
  burst.seed = seed;
  return burst;
}

fx::ParticleSystem& add_sparkle_burst(engine::World& world, GameObject& parent, Vec2 at) {
  auto& burst = menu_kit::element(world, "Sparkles", parent, at, {0, 0}).add<fx::ParticleSystem>();
  burst.sprite = level1_sprite("sparkle.svg");
  burst.start_color = {1, 0.95f, 0.6f, 1};
  burst.emit_radius = 120;
  burst.start_speed = 420;
  burst.speed_spread = 200;
  burst.lifetime = 1.1f;
  burst.start_size = 48;
  burst.size_spread = 20;
  burst.seed = kSparkleSeed;
  return burst;
}
}  // namespace

// Both tweens have the same length and easing, so place and size change together and arrive at the
// same moment.
void glide_to_showcase(GameObject& workbench, Showcase showcase) {
  fx::Tweens& tweens = scene_kit::tweens(workbench);
  fx::Tween move = fx::Tween::move("Done", {}, {showcase.at.x, showcase.at.y, 0}, kGlideSeconds);
  // The move starts from wherever the workbench stands, which leaves the empty start value above
  // unused. The scale below starts from a fixed 1 instead.
  move.from_current = true;
  move.easing = fx::Ease::in_out_sine;
  tweens.add(move);
  fx::Tween scale = fx::Tween::scale("Done", {1, 1, 1}, {showcase.scale, showcase.scale, 1}, kGlideSeconds);
  scale.easing = fx::Ease::in_out_sine;
  tweens.add(scale);
}

// No picture: a plain white sheet.
void add_flash(engine::World& world, GameObject& capture) {
  auto& flash = menu_kit::element(world, "Flash", capture, {0, 0}, ui::Canvas::kReference).add<ui::Image>();
  // The sheet stays over the layer, invisible, once it has faded, so it must not catch clicks
  // meant for what lies under it.
  flash.raycast_target = false;
  flash.color = {1, 1, 1, 0};
  scene_kit::tween_on_show(flash.object(), fx::Tween::fade("Flash", 0.85f, 0, 0.6f));
}

ui::Image& add_photo_frame(engine::World& world, GameObject& capture, Showcase showcase) {
  // The opening, not the frame's middle, has to be centred on the pouch, so the frame goes 34 *
  // 1.15 = 39.1 units lower: a showcase at y 0 puts it at y -39.1.
  const Vec2 at{showcase.at.x, showcase.at.y - kOpeningAbove * kFrameScale};
  ui::Image& frame = scene_kit::decor(world, "Frame", capture, at, level1_sprite("capture_frame.svg"), kFrameScale);
  fx::Tween settle = fx::Tween::scale("Snap", {1.25f, 1.25f, 1}, {1, 1, 1}, 0.35f);
  settle.easing = fx::Ease::out_back;
  scene_kit::tween_on_show(frame.object(), settle);
  return frame;
}

void add_banner(engine::World& world, GameObject& capture, const std::string& text) {
  GameObject& banner =
      scene_kit::decor(world, "Banner", capture, {0, 440}, level1_sprite("win_banner.svg"), 1.2f).object();
  // One line across the ribbon's middle: a second line would hang on its lower edge.
  scene_kit::words(world, "Text", banner, {0, 14}, {760, 100}, text, kBannerWords);
  fx::Tween grow = fx::Tween::scale("Win", {0, 0, 0}, {1, 1, 1}, 0.45f);
  grow.delay = kBannerAfter;
  grow.easing = fx::Ease::out_back;
  // The tween waits before it grows the banner, which would otherwise stand at full size until
  // then. It reaches full size 0.5 + 0.45 = 0.95 seconds after it is shown.
  banner.set_local_scale({0, 0, 0});
  scene_kit::tween_on_show(banner, grow);
}

std::vector<fx::ParticleSystem*> add_confetti(engine::World& world, GameObject& parent, Showcase showcase) {
  std::vector<fx::ParticleSystem*> bursts;
  std::uint64_t seed = kFirstConfettiSeed;
  for (const Confetti& c : kConfetti) bursts.push_back(&add_strips(world, parent, c, seed++));
  bursts.push_back(&add_sparkle_burst(world, parent, showcase.at));
  // The pointers do not own the systems, which live on objects under `parent`; the stars come
  // last.
  return bursts;
}

GameObject& add_next(engine::World& world, GameObject& show_layer, const std::string& name, const std::string& label) {
  ui::Button& button = menu_kit::button(world, name, show_layer, {720, -430}, {300, 120}, "level1/button_next.svg", "");
  GameObject& next = button.object();
  auto ref = next.add<GotoScene>().self<GotoScene>();
  button.add_action("GotoScene.SceneName", [ref] { ref->SceneName(scene_names::kMainMenu); });
  // One line above the button, so it never runs down onto the arrow.
  if (!label.empty()) scene_kit::words(world, "Label", next, {0, 100}, {560, 60}, label, kNextLabelWords);
  scene_kit::pop_in(next, "Open", true, 0.45f);
  scene_kit::sound_on_show(world, next, "unlock.wav");
  // Left inactive so that the pop-in and the sound, both tied to its being shown, wait until the
  // caller activates it.
  next.set_active(false);
  return next;
}

}  // namespace content::win_show
