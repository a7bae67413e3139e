/*
 * Builds the side menu of a level from the outside in: the sliding menu, the panel with its button
 * column, then the step buttons, their ticks and the done button. Each function returns the object
 * that the next one takes as its parent. Glows, markers and ticks are made inactive here, and the
 * game components or the calling scene switch them on.
 */
#include "content/step_buttons.h"

#include <utility>

#include "content/level1_art.h"
#include "content/menu_kit.h"
#include "content/scene_kit.h"
#include "game/HintGlow.h"
#include "platform/ui/press_feel.h"
#include "game/SoundSetting.h"
#include "game/WaitYourTurn.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/tweens.h"
#include "platform/ui/image.h"

namespace content::step_buttons {

namespace {
constexpr engine::Vec2 kMenuAt{-835, 0};
constexpr engine::Vec2 kMenuAway{-1180, 0};  // off the left edge while the menu is put away
constexpr engine::Vec2 kMenuSize{230, 1000};
constexpr engine::Color kDueGlow{1, 0.82f, 0.3f, 1};
constexpr float kShakeDegrees = 9;
constexpr float kNotDueVolume = 0.35f;

// Gives the button its reply for a press out of turn: WaitYourTurn beside a tween named "Shake"
// and a quiet click. The names and components sit on the button itself, so a script there can
// reach them.
void answer_when_not_due(engine::World& world, engine::GameObject& button) {
  button.add<ui::PressFeel>();
  button.add<WaitYourTurn>();
  fx::Tween shake = fx::Tween::rotate("Shake", 0, kShakeDegrees, 0.06f);
  shake.loops = 5;
  shake.loop_style = fx::LoopStyle::yoyo;
  scene_kit::tweens(button).add(shake);
  fx::AudioSource& click = scene_kit::audio(button, "click.wav", false);
  click.volume = kNotDueVolume;
  // Read once while the scene is built; a later change of the setting does not reach this source
  // through here.
  click.mute = sound_setting::is_off(world);
}

// HintGlow sits on the hint and refers to the glow beneath it, so the glow can be switched off
// without switching off the object that controls it.
void glow_while_due(engine::GameObject& hint, float scale) {
  ui::Image& glow = scene_kit::decor(hint.world(), "Glow", hint, {0, 0}, level1_sprite("step_button_glow.svg"), scale);
  glow.color = kDueGlow;
  glow.object().set_active(false);
  hint.add<HintGlow>().Glow = glow.object().ref();
}
}  // namespace

// Stands at its open place when built. Both slides start from the current position, so closing
// during an opening turns the menu round where it is.
engine::GameObject& left_menu(engine::World& world, engine::GameObject& menu_layer) {
  engine::GameObject& menu = menu_kit::element(world, "LeftMenu", menu_layer, kMenuAt, kMenuSize);
  scene_kit::slide_to(menu, "Open", kMenuAt, 0.45f, fx::Ease::out_back);
  scene_kit::slide_to(menu, "Close", kMenuAway, 0.35f, fx::Ease::in_quad);
  return menu;
}

engine::GameObject& button_column(engine::World& world, engine::GameObject& menu) {
  engine::GameObject& panel =
      scene_kit::decor(world, "Panel", menu, {0, 0}, level1_sprite("left_menu_panel.svg")).object();
  return menu_kit::element(world, "Buttons", panel, {0, 0}, kMenuSize);
}

StepButton step_button(engine::World& world, engine::GameObject& column, const std::string& name, engine::Vec2 at,
                       float scale, const std::string& click_name, std::function<void()> click) {
  engine::GameObject& button =
      scene_kit::art(world, name, column, at, level1_sprite("step_button.svg"), scale).object();
  button.add<ui::Button>().add_action(click_name, std::move(click));
  answer_when_not_due(world, button);
  scene_kit::decor(world, "Marker", button, {0, 0}, level1_sprite("step_button_glow.svg"), scale)
      .object()
      .set_active(false);
  // A separate child without size, so the pulse swells the glow about the button's centre and
  // leaves the button's own scale to its other motions.
  engine::GameObject& hint = menu_kit::element(world, "Hint", button, {0, 0}, {0, 0});
  scene_kit::pulse(hint, 0.12f, 1.6f);
  glow_while_due(hint, scale);
  return {button, hint};
}

engine::GameObject& tick(engine::World& world, engine::GameObject& button, engine::Vec2 at) {
  engine::GameObject& mark = scene_kit::decor(world, "Tick", button, at, level1_sprite("tick.svg"), 0.42f).object();
  // Plays on show, so activating the tick is enough to make it pop in.
  scene_kit::pop_in(mark, "Open", true);
  mark.set_active(false);
  return mark;
}

ui::Button& done_button(engine::World& world, engine::GameObject& column, engine::Vec2 at) {
  ui::Image& image = scene_kit::art(world, "DoneButton", column, at, level1_sprite("button_done.svg"), 0.66f);
  image.color = {1, 1, 1, 0.45f};
  auto& button = image.object().add<ui::Button>();
  image.object().add<ui::PressFeel>();
  // Starts disabled, which the faded picture above makes visible. The "Done" swell below is only
  // stored, to be played by name.
  button.set_enabled(false);
  fx::Tween swell = fx::Tween::scale("Done", {1, 1, 1}, {1.12f, 1.12f, 1}, 0.35f);
  swell.loops = 3;
  swell.loop_style = fx::LoopStyle::yoyo;
  image.object().add<fx::Tweens>().add(swell);
  return button;
}

}  // namespace content::step_buttons
