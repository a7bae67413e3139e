#include "content/step_buttons.h"

#include "content/level1_art.h"
#include "content/level1_parts.h"
#include "content/menu_kit.h"
#include "game/HintGlow.h"
#include "game/PressFeel.h"
#include "game/SoundSetting.h"
#include "game/WaitYourTurn.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/tweens.h"
#include "platform/ui/image.h"

namespace content::step_buttons {

namespace {
constexpr engine::Color kDueGlow{1, 0.82f, 0.3f, 1};
constexpr float kShakeDegrees = 9;
constexpr float kNotDueVolume = 0.35f;
}  // namespace

void answer_when_not_due(engine::World& world, engine::GameObject& button) {
  button.add<PressFeel>();
  button.add<WaitYourTurn>();
  fx::Tween shake = fx::Tween::rotate("Shake", 0, kShakeDegrees, 0.06f);
  shake.loops = 5;
  shake.loop_style = fx::LoopStyle::yoyo;
  auto* tweens = button.get<fx::Tweens>();
  (tweens ? *tweens : button.add<fx::Tweens>()).add(shake);
  fx::AudioSource& click = level1_parts::audio(button, "click.wav", false);
  click.volume = kNotDueVolume;
  click.mute = sound_setting::is_off(world);
}

void glow_while_due(engine::GameObject& hint, float scale) {
  const ui::Sprite ring = level1_sprite("step_button_glow.svg");
  auto& glow = kit::element(hint.world(), "Glow", hint, {0, 0}, ring.native_size * scale).add<ui::Image>();
  glow.sprite = ring;
  glow.raycast_target = false;
  glow.color = kDueGlow;
  glow.object().set_active(false);
  hint.add<HintGlow>().Glow = glow.object().ref();
}

ui::Button& done_button(engine::World& world, engine::GameObject& column, engine::Vec2 at) {
  ui::Image& image = scene_kit::art(world, "DoneButton", column, at, level1_sprite("button_done.svg"), 0.66f);
  image.color = {1, 1, 1, 0.45f};
  auto& button = image.object().add<ui::Button>();
  image.object().add<PressFeel>();
  button.set_enabled(false);
  fx::Tween swell = fx::Tween::scale("Done", {1, 1, 1}, {1.12f, 1.12f, 1}, 0.35f);
  swell.loops = 3;
  swell.loop_style = fx::LoopStyle::yoyo;
  image.object().add<fx::Tweens>().add(swell);
  return button;
}

}  // namespace content::step_buttons
