/*
 * Press and release set Pressed, and on_frame fills the bar only while it is set. A full bar leads
 * through Done to the ProgressDone routine and on to end_drying, which a level may also call
 * directly. Two flags keep this single: `done` lets the routine start once, `dried_` lets the
 * ending run once.
 */
#include "game/DrierTool.h"

#include "ads/adsManager.h"
#include "game/LevelKit.h"
#include "game/MyDragScript.h"
#include "game/SoundSetting.h"
#include "platform/engine/checked.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/play_tween.h"
#include "platform/fx/tweens.h"

namespace level_kit {

namespace {
// An empty bar takes ten seconds of holding to fill; a frame of 0.02 s adds 0.002.
constexpr float kFillPerSecond = 0.1f;
constexpr double kReportAfter = 1.0;
}  // namespace

void DrierTool::on_started() {
  mute_if_sound_off(*this);
  Slide = ProgressInfo->child(0).require<ui::Slider>().self<ui::Slider>();
}

// The air sound plays from the first press on and is only muted on release, so it
// sounds exactly while the drier is held.
void DrierTool::on_press(const engine::PointerEvent&) {
  fx::AudioSource& sound = object().require<fx::AudioSource>();
  sound.play();
  if (!sound_setting::is_off(world())) sound.set_mute(false);
  ProgressInfo->set_active(true);
  fx::play_tween(*Button, "Close");
  Pressed = true;
  Air->play();
  show_lights(OnLight);
}

void DrierTool::on_release(const engine::PointerEvent&) {
  object().require<fx::AudioSource>().set_mute(true);
  Pressed = false;
  fx::play_tween(*Button, "Open");
  Air->stop();
  show_lights(OffLight);
}

void DrierTool::show_lights(const std::vector<ui::Sprite>& lights) {
  Circle->sprite = engine::content_at(lights, 0, "lights");
  Line->sprite = engine::content_at(lights, 1, "lights");
}

void DrierTool::on_frame() {
  if (!Pressed) return;
  ui::Slider& bar = *Slide;
  if (bar.value() < 1) {
    bar.set_value(bar.value() + static_cast<float>(world().time().delta) * kFillPerSecond);
    // The frame that fills the bar stops here, so completion waits for the next frame on which the
    // drier is held.
    return;
  }
  bar.object().require_at_or_above<fx::Tweens>().restart("Close");
  Done();
}

void DrierTool::Done() {
  if (!done) return;
  done = false;
  start_routine(ProgressDone(), "ProgressDone");
  request_interstitial(world());
}

engine::Routine DrierTool::ProgressDone() {
  co_await engine::wait_seconds(kReportAfter);
  end_drying();
}

void DrierTool::end_drying() {
  // The drag behaviour is destroyed below, so a second pass would require a component that is
  // gone.
  if (dried_) return;
  dried_ = true;
  // Cleared here too, for when a level ends drying before the bar is full.
  done = false;
  world().destroy(object().require<MyDragScript>());
  on_fixed_in_place();
  fx::play_tween(object(), "Close");
  report_step(world(), step_when_dry_);
}

}  // namespace level_kit
