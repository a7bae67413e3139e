// The clock arithmetic of a tween: where a tween with a delay, a duration and
// repeats stands after some seconds since it was (re)started.
#pragma once

namespace fx {

enum class LoopStyle {
  restart,  // each repeat runs from the start again
  yoyo,     // repeats alternate: there, back, there...
};

struct TweenTiming {
  float duration = 1;  // seconds of one play
  float delay = 0;     // seconds before the first play begins
  int loops = 0;       // extra plays after the first; -1 repeats forever
  LoopStyle loop_style = LoopStyle::restart;
};

struct TweenPhase {
  bool begun = false;     // the delay is over
  bool finished = false;  // the last play has ended
  float progress = 0;     // linear progress, 0 at the start value, 1 at the end value
};

// A finished tween stands exactly at 0 or 1 (a yoyo with an odd number of
// repeats ends where it started). A play of zero length ends as it begins, and
// then counts as finished even when it repeats forever.
TweenPhase phase_at(const TweenTiming& timing, double elapsed);

}  // namespace fx
