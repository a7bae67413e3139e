/*
 * Turns press and release into the Pressed flag, which on_frame reads to fill the slider, while
 * sound, air, button and lights change along with it. A full slider leads through Done and the
 * ProgressDone routine to EndDrying, which can also be called directly. Two flags keep this to a
 * single ending: done lets the routine start once, and dried lets the ending run once.
 */
#include "level1/AirGun.h"

#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "game/LevelKit.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/tweens.h"

using level_kit::component_on;
using level_kit::play_tween;

namespace {
constexpr float kFillPerSecond = 0.1f;
constexpr double kReportAfter = 1.0;
}  // namespace

void AirGun::on_started() {
  level_kit::mute_if_sound_off(*this);
  Slide = component_on<ui::Slider>(ProgressInfo->child(0)).self<ui::Slider>();
}

// The air sound plays from the first press on and is only muted on release, so it
// sounds exactly while the drier is held.
void AirGun::on_press(const engine::PointerEvent&) {
  fx::AudioSource& sound = component_on<fx::AudioSource>(object());
  sound.play();
  if (!sound_setting::is_off(world())) sound.set_mute(false);
  ProgressInfo->set_active(true);
  play_tween(*Button, "Close");
  Pressed = true;
  Air->play();
  show_lights(OnLight);
}

void AirGun::on_release(const engine::PointerEvent&) {
  component_on<fx::AudioSource>(object()).set_mute(true);
  Pressed = false;
  play_tween(*Button, "Open");
  Air->stop();
  show_lights(OffLight);
}

void AirGun::show_lights(const std::vector<ui::Sprite>& lights) {
  Circle->sprite = engine::content_at(lights, 0, "lights");
  Line->sprite = engine::content_at(lights, 1, "lights");
}

void AirGun::on_frame() {
  if (!Pressed) return;
  ui::Slider& bar = *Slide;
  if (bar.value() < 1) {
    // Scaled by frame time, so an empty bar needs about 1 / 0.1 = 10 seconds of holding; the full
    // value is acted on in the next held frame.
    bar.set_value(bar.value() + static_cast<float>(world().time().delta) * kFillPerSecond);
    return;
  }
  level_kit::component_at_or_above<fx::Tweens>(bar.object()).restart("Close");
  Done();
}

void AirGun::Done() {
  // While the drier is held with a full bar, on_frame calls this every frame; only the first call
  // passes.
  if (!done) return;
  done = false;
  start_routine(ProgressDone(), "ProgressDone");
  level_kit::request_interstitial(world());
}

engine::Routine AirGun::ProgressDone() {
  co_await engine::wait_seconds(kReportAfter);
  EndDrying();
}

void AirGun::EndDrying() {
  // The delayed call from ProgressDone may come after another caller has already ended the drying.
  if (dried) return;
  dried = true;
  done = false;
  world().destroy(component_on<MyDragScript>(object()));
  Tick->set_active(true);
  play_tween(object(), "Close");
  level_kit::report_step(world(), 3);
}
