// The step-button sound that changes with every press: cues 1, 2, 3, 4, 0, 1, ...
// Each menu that plays it keeps its own counter.
#pragma once

class RotatingCue {
 public:
  // The cue to play for this press; the counter then moves on.
  int next() {
    const int cue = counter_;
    counter_ = counter_ == kLast ? 0 : counter_ + 1;
    return cue;
  }

 private:
  static constexpr int kLast = 4;
  int counter_ = 1;
};
