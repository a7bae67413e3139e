// How a run lives in the page: the browser's animation frames call its frames
// one by one (with --fast, as many as fit a short budget, so the page still
// answers), a hidden page stands still and its time is not game time, and the
// page hears how the run ended or why it could not start.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace web {

// What the page drives: one frame (false when the run ends), the run's end
// (its exit code), and the clock going on from now after the page was hidden.
// `keep` holds whatever the three work on, for as long as the page lives.
struct PageFrames {
  std::function<bool()> frame;
  std::function<int()> finish;
  std::function<void()> resume_clock;
  std::shared_ptr<void> keep;
};

// Hands the run to the animation frames and returns at once.
void run_in_animation_frames(PageFrames frames, bool fast);

// A line in the browser's console.
void console_line(const std::string& line);

// One message on the page and in the console, for a run that cannot start.
void tell_page_failed(const std::string& message);

}  // namespace web
