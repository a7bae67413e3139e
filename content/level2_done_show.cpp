#include <cstdint>

#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/level2_parts.h"
#include "content/menu_kit.h"
#include "content/scenes.h"
#include "game/GotoScene.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Load.h"
#include "platform/fx/particle_system.h"
#include "platform/fx/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace content::level2_parts {

using engine::GameObject;
using engine::Vec2;
namespace l1 = level1_parts;

namespace {
// The pouch comes to the middle for its photo; the photo's opening lies 34 of its
// 600 units above the frame's middle.
constexpr Vec2 kShowcaseAt{0, -20};
constexpr float kShowcaseScale = 0.9f;
constexpr float kFrameScale = 1.15f;
constexpr Vec2 kFrameAt{kShowcaseAt.x, kShowcaseAt.y - 34 * kFrameScale};
constexpr float kBannerAfter = 0.5f;  // with the level-finished sound
constexpr int kPhotoChime = 7;        // the cue of a piece that reached its place

struct Confetti {
  Vec2 at;
  float direction;
  engine::Color colour;
};
constexpr Confetti kConfetti[] = {
    {{-760, 560}, -55, {1, 0.55f, 0.7f, 1}},
    {{760, 560}, -125, {0.72f, 0.55f, 1, 1}},
    {{0, 600}, -90, {1, 0.85f, 0.35f, 1}},
};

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

// Shown 2 s after Done: a camera flash and click, the photo frame round the
// decorated pouch (a tap on the photo chimes), and the banner.
GameObject& add_capture(Scene& s, Level2Load& loader) {
  GameObject& capture = element(s, "Capture", *s.show_layer, {0, 0}, ui::Canvas::kReference);
  sound_on_show(s, capture, "click.wav");
  auto& flash = element(s, "Flash", capture, {0, 0}, ui::Canvas::kReference).add<ui::Image>();
  flash.raycast_target = false;
  flash.color = {1, 1, 1, 0};
  tween_on_show(flash.object(), fx::Tween::fade("Flash", 0.85f, 0, 0.6f));
  GameObject& frame = art(s, "Frame", capture, kFrameAt, level1_sprite("capture_frame.svg"), kFrameScale).object();
  frame.add<ui::Button>().add_action("Level2Load.Sound",
                                     [l = loader.self<Level2Load>()] { l->Sound(kPhotoChime); });
  fx::Tween settle = fx::Tween::scale("Snap", {1.25f, 1.25f, 1}, {1, 1, 1}, 0.35f);
  settle.easing = fx::Ease::out_back;
  tween_on_show(frame, settle);
  GameObject& banner = decor(s, "Banner", capture, {0, 440}, level1_sprite("win_banner.svg"), 1.2f).object();
  words(s, "Text", banner, {0, 14}, {760, 100}, "What a beautiful pouch!", 56);
  fx::Tween grow = fx::Tween::scale("Win", {0, 0, 0}, {1, 1, 1}, 0.45f);
  grow.delay = kBannerAfter;
  grow.easing = fx::Ease::out_back;
  banner.set_local_scale({0, 0, 0});
  tween_on_show(banner, grow);
  capture.set_active(false);
  return capture;
}

fx::ParticleSystem& add_confetti(Scene& s, GameObject& parent, const Confetti& c, int n) {
  auto& burst = element(s, "Confetti", parent, c.at, {0, 0}).add<fx::ParticleSystem>();
  burst.sprite = {"level1/confetti.svg", {40, 24}};
  burst.start_color = c.colour;
  burst.direction_degrees = c.direction;
  burst.spread_degrees = 50;
  burst.start_speed = 650;
  burst.speed_spread = 250;
  burst.gravity = {0, -520};
  burst.lifetime = 2.6f;
  burst.start_size = 34;
  burst.size_spread = 10;
  burst.seed = static_cast<std::uint64_t>(51 + n);
  return burst;
}

// Shown at the end: back to the main menu's start panel (the button's name tells
// the switcher where the player comes from).
GameObject& add_next(Scene& s) {
  ui::Button& next = kit::button(s.world, "Level2", *s.show_layer, {720, -430}, {300, 120}, "level1/button_next.svg",
                                 "");
  auto ref = next.object().add<GotoScene>().self<GotoScene>();
  next.add_action("GotoScene.SceneName", [ref] { ref->SceneName(scene_names::kMainMenu); });
  l1::pop_in(next.object(), "Open", true, 0.45f);
  sound_on_show(s, next.object(), "unlock.wav");
  next.object().set_active(false);
  return next.object();
}
}  // namespace

void build_done_show(Scene& s) {
  add_showcase_tweens(s);
  LeftMenuLevel2& menu = *s.controller;
  auto& loader = s.canvas->add<Level2Load>();
  menu.Capture = add_capture(s, loader).ref();
  GameObject& confetti = element(s, "WinParticles", *s.show_layer, {0, 0}, {0, 0});
  for (int n = 0; n < 3; ++n)
    menu.WinParticles.push_back(add_confetti(s, confetti, kConfetti[n], n).self<fx::ParticleSystem>());
  menu.Next = add_next(s).ref();
  menu.Case = s.workbench->ref();
  menu.Back = s.back->ref();
  menu.BottomMenu = s.bar_object->ref();
  for (const Case& c : s.cases) {
    menu.Cases.push_back(c.root->ref());
    loader.Cases.push_back(c.root->ref());
  }
}

}  // namespace content::level2_parts
