#include <string>

#include "content/level1_parts.h"
#include "content/menu_kit.h"
#include "content/scenes.h"
#include "game/GotoScene.h"
#include "level1/LeftMenuButtons.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level1_parts {

using engine::GameObject;
using engine::Vec2;

namespace {
// The pouch comes to the middle for its photo.
constexpr Vec2 kShowcaseAt{0, -40};
constexpr float kShowcaseScale = 0.92f;
// The photo's opening lies 34 of its 600 units above the frame's middle.
constexpr float kFrameScale = 1.15f;
constexpr Vec2 kFrameAt{kShowcaseAt.x, kShowcaseAt.y - 34 * kFrameScale};
constexpr float kBannerAfter = 0.5f;  // with the level-finished sound

// Strips, dots and stars in the game's colours, from both top corners and the middle.
struct Confetti {
  Vec2 at;
  float direction;
  engine::Color colour;
  const char* picture;
  Vec2 size;
};
const Confetti kConfetti[] = {
    {{-760, 560}, -55, {1, 0.55f, 0.7f, 1}, "confetti.svg", {40, 24}},
    {{760, 560}, -125, {1, 0.85f, 0.35f, 1}, "confetti.svg", {40, 24}},
    {{0, 600}, -90, {0.55f, 0.9f, 0.75f, 1}, "confetti.svg", {40, 24}},
    {{-700, 580}, -60, {0.6f, 0.7f, 1, 1}, "confetti_dot.svg", {24, 24}},
    {{700, 580}, -120, {0.8f, 0.6f, 1, 1}, "confetti_square.svg", {24, 24}},
    {{-120, 620}, -95, {1, 0.7f, 0.4f, 1}, "confetti_square.svg", {24, 24}},
    {{-300, 620}, -80, {1, 0.9f, 0.5f, 1}, "sparkle.svg", {64, 64}},
    {{300, 620}, -100, {1, 0.6f, 0.75f, 1}, "sparkle.svg", {64, 64}},
};
// With the level-finished sound, stars burst out of the photo's pouch.
constexpr int kSparkleSeed = 40;

void add_showcase_tweens(Scene& s) {
  auto& tweens = s.workbench->add<fx::Tweens>();
  fx::Tween move = fx::Tween::move("Done", {}, {kShowcaseAt.x, kShowcaseAt.y, 0}, 0.8f);
  move.from_current = true;
  move.easing = fx::Ease::in_out_sine;
  tweens.add(move);
  fx::Tween scale = fx::Tween::scale("Done", {1, 1, 1}, {kShowcaseScale, kShowcaseScale, 1}, 0.8f);
  scale.easing = fx::Ease::in_out_sine;
  tweens.add(scale);
}

void tween_on_show(GameObject& o, fx::Tween tween) {
  tween.play_on_enable = true;
  o.add<fx::Tweens>().add(std::move(tween));
}

// No picture: a plain white sheet over the screen, fading at once.
void add_flash(Scene& s, GameObject& capture) {
  auto& flash = element(s, "Flash", capture, {0, 0}, ui::Canvas::kReference).add<ui::Image>();
  flash.raycast_target = false;
  flash.color = {1, 1, 1, 0};
  tween_on_show(flash.object(), fx::Tween::fade("Flash", 0.85f, 0, 0.6f));
}

void add_photo_frame(Scene& s, GameObject& capture) {
  GameObject& frame = decor(s, "Frame", capture, kFrameAt, "capture_frame.svg", kFrameScale).object();
  fx::Tween settle = fx::Tween::scale("Snap", {1.25f, 1.25f, 1}, {1, 1, 1}, 0.35f);
  settle.easing = fx::Ease::out_back;
  tween_on_show(frame, settle);
}

// It grows in half a second after the photo, with the level-finished sound.
void add_banner(Scene& s, GameObject& capture) {
  GameObject& banner = decor(s, "Banner", capture, {0, 440}, "win_banner.svg", 1.2f).object();
  words(s, "Text", banner, {0, 14}, {760, 100}, "Your pouch is ready!", 56);
  fx::Tween grow = fx::Tween::scale("Win", {0, 0, 0}, {1, 1, 1}, 0.45f);
  grow.delay = kBannerAfter;
  grow.easing = fx::Ease::out_back;
  banner.set_local_scale({0, 0, 0});
  tween_on_show(banner, grow);
}

// Shown 2 s after Done: a camera flash and click, the photo frame around the
// pouch, and the banner.
GameObject& add_capture(Scene& s) {
  GameObject& capture = element(s, "Capture", *s.show_layer, {0, 0}, ui::Canvas::kReference);
  sound_on_show(s, capture, "click.wav");
  add_flash(s, capture);
  add_photo_frame(s, capture);
  add_banner(s, capture);
  capture.set_active(false);
  return capture;
}

fx::ParticleSystem& add_confetti(Scene& s, GameObject& parent, const Confetti& c, int n) {
  auto& burst = element(s, "Confetti", parent, c.at, {0, 0}).add<fx::ParticleSystem>();
  burst.sprite = {std::string("level1/") + c.picture, c.size};
  burst.start_color = c.colour;
  burst.direction_degrees = c.direction;
  burst.spread_degrees = 50;
  burst.emit_radius = 70;  // a handful thrown, not one clump
  burst.start_speed = 650;
  burst.speed_spread = 250;
  burst.gravity = {0, -520};
  burst.lifetime = 2.6f;
  burst.start_size = 34;
  burst.size_spread = 10;
  burst.seed = static_cast<std::uint64_t>(21 + n);
  return burst;
}

fx::ParticleSystem& add_sparkle_burst(Scene& s, GameObject& parent) {
  auto& burst = element(s, "Sparkles", parent, kShowcaseAt, {0, 0}).add<fx::ParticleSystem>();
  burst.sprite = {"level1/sparkle.svg", {64, 64}};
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

// Shown at the end: on to the main menu, which then offers the pouch for Level 2.
GameObject& add_next(Scene& s) {
  ui::Button& next = kit::button(s.world, "Level1", *s.show_layer, {720, -430}, {300, 120}, "level1/button_next.svg",
                                 "");
  auto ref = next.object().add<GotoScene>().self<GotoScene>();
  next.add_action("GotoScene.SceneName", [ref] { ref->SceneName(scene_names::kMainMenu); });
  // It says where it leads: the main menu's pouch choice, to decorate one.
  words(s, "Label", next.object(), {0, 100}, {460, 60}, "Decorate a pouch", 40);
  pop_in(next.object(), "Open", true, 0.45f);
  sound_on_show(s, next.object(), "unlock.wav");
  next.object().set_active(false);
  return next.object();
}
}  // namespace

void build_done_show(Scene& s) {
  add_showcase_tweens(s);
  LeftMenuButtons& menu = *s.controller;
  menu.Capture = add_capture(s).ref();
  GameObject& confetti = element(s, "WinParticles", *s.show_layer, {0, 0}, {0, 0});
  int n = 0;
  for (const Confetti& c : kConfetti)
    menu.WinParticles.push_back(add_confetti(s, confetti, c, n++).self<fx::ParticleSystem>());
  menu.WinParticles.push_back(add_sparkle_burst(s, confetti).self<fx::ParticleSystem>());
  menu.Next = add_next(s).ref();
  menu.Case = s.workbench->ref();
  menu.Back = s.back->ref();
  for (const WorkArea& area : s.areas) menu.Cases.push_back(area.root->ref());
  for (GameObject* tool : s.tools) menu.Tools.push_back(tool->ref());
  menu.Fabric = s.cutting_area->ref();
}

}  // namespace content::level1_parts
