#include <string>

#include "content/level1_parts.h"
#include "level1/Press.h"
#include "level1/StopWatch.h"
#include "platform/engine/checked.h"
#include "platform/fx/tweens.h"

namespace content::level1_parts {

using engine::GameObject;

namespace {
constexpr float kBarScale = 0.9f;

// A progress bar's frame and fill; the fill grows from the left.
ui::Image& add_frame_and_fill(Scene& s, GameObject& parent) {
  GameObject& frame = decor(s, "Frame", parent, {0, 0}, "progress_frame.svg", kBarScale).object();
  ui::Image& fill = decor(s, "Fill", frame, {0, 0}, "progress_fill.svg", kBarScale);
  fill.type = ui::ImageType::filled;
  fill.fill_method = ui::FillMethod::horizontal;
  fill.fill_amount = 0;
  return fill;
}

// Beside the drying bar, a stopwatch counts down from 9 from the drier's first
// touch; when it ends, the pouch counts as dry even if the bar is not full. It ends
// drying through the drier, so whichever of the two comes first reports the glue
// step and the other finds drying over.
void add_stopwatch(Scene& s, GameObject& info) {
  GameObject& watch = decor(s, "StopWatch", info, {-420, -20}, "stopwatch.svg", 0.55f).object();
  pop_in(watch, "Open", true);
  ui::Text& digit = words(s.world, "ClockDigit", watch, {0, -15}, {90, 90}, "", 64);
  fx::Tween tick = fx::Tween::scale("Watch", {1.4f, 1.4f, 1}, {1, 1, 1}, 0.3f);
  tick.easing = fx::Ease::out_back;
  auto& digit_tweens = digit.object().add<fx::Tweens>();
  digit_tweens.add(tick);
  shrink_away(digit.object(), "Close");
  GameObject& label = words(s.world, "TextPaint", watch, {0, -110}, {300, 50}, "Dry in time!", 30).object();
  shrink_away(label, "Close");
  label.set_active(false);
  auto& stopwatch = watch.add<StopWatch>();
  stopwatch.ClockDigit = digit.object().ref();
  stopwatch.TextPaint = label.ref();
  s.stopwatch = &stopwatch;
}

// The drier's display, over the chosen pouch: child 0 is the bar, which closes
// when drying is done.
void add_drier_progress(Scene& s) {
  WorkArea& area = engine::content_at(s.areas, s.pouch, "work areas");
  GameObject& info = element(s, "DryingProgress", *area.panels[1], kDisplayAt - kPouchAt, {600, 140});
  GameObject& bar = element(s, "Bar", info, {0, 0}, {600, 140});
  pop_in(bar, "Open", true);
  shrink_away(bar, "Close");
  bar.add<ui::Slider>().fill = add_frame_and_fill(s, bar).self<ui::Image>();
  add_stopwatch(s, info);
  info.set_active(false);
  s.drier_progress = &info;
}

// The press's display, shared by the keychain and the sticker: child 0 the title,
// child 1 the bar holding the slider, with a finger pressing down at its start:
// it is the player's own finger that presses the item on.
void add_press_progress(Scene& s) {
  GameObject& progress = element(s, "PressProgress", *s.displays, kDisplayAt, {600, 160});
  GameObject& title = element(s, "Title", progress, {0, 62}, {600, 70});
  pop_in(title, "Open", false);
  shrink_away(title, "Close");
  GameObject& holder = element(s, "Bar", progress, {0, -10}, {600, 70});
  pop_in(holder, "Open", false);
  shrink_away(holder, "Close");
  ui::Image& fill = add_frame_and_fill(s, holder);
  GameObject& finger = decor(s, "Finger", holder, {-280, 6}, "hint_hand.svg", 0.4f).object();
  bob(finger, 8, 2.5f);
  // On the frame: the slider's grandparent is the display, and "Close" on the holder is its nearest.
  s.press_slider = &fill.object().parent()->add<ui::Slider>();
  s.press_slider->fill = fill.self<ui::Image>();
  sound_on_show(s.world, progress, "press.wav");
  progress.set_active(false);
  s.press_progress = &progress;
}
}  // namespace

void build_displays(Scene& s) {
  add_drier_progress(s);
  add_press_progress(s);
  for (WorkArea& area : s.areas) {
    area.keychain_press->Slide = s.press_slider->self<ui::Slider>();
    area.sticker_press->Slide = s.press_slider->self<ui::Slider>();
  }
}

}  // namespace content::level1_parts
