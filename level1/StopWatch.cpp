/*
 * Runs one timed routine from start-up: the label comes up, the digits are written one by one,
 * both objects close and the drier is told to end.
 */
#include "level1/StopWatch.h"

#include <string>

#include "level1/AirGun.h"
#include "platform/engine/object.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/text.h"

namespace {
constexpr double kDigitSeconds = 1.2;
constexpr double kCloseSeconds = 0.5;
constexpr int kFirstDigit = 9;
}  // namespace

void StopWatch::on_started() {
  TextPaint->set_active(true);
  start_routine(StartStopWatch(), "StartStopWatch");
}

engine::Routine StopWatch::StartStopWatch() {
  co_await engine::wait_seconds(kDigitSeconds);
  int count = kFirstDigit;
  co_await engine::wait_seconds(kDigitSeconds);
  for (;;) {
    fx::play_tween(*ClockDigit, "Watch");
    ClockDigit->require<ui::Text>().text = std::to_string(count);
    --count;
    // Writing 0 leaves count at -1, so the loop ends without another wait: closing starts 2.4 + 9
    // * 1.2 = 13.2 s after the start.
    if (count < 0) break;
    co_await engine::wait_seconds(kDigitSeconds);
  }
  fx::play_tween(*ClockDigit, "Close");
  fx::play_tween(*TextPaint, "Close");
  co_await engine::wait_seconds(kCloseSeconds);
  Drier->EndDrying();
}
