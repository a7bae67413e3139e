/*
 * Drives a run from the browser's animation frames until its frame function returns false.
 * run_in_animation_frames registers animation_frame with a heap-held PageRun, which carries the
 * callbacks and the hidden flag from one call to the next; end_run then stops the loop and tells
 * the page the exit code.
 */
#include "platform/web/page_run.h"

#include <emscripten.h>

#include <cstdio>
#include <utility>

#include "platform/web/page_events.h"

namespace web {

namespace {

// With --fast, frames run back to back for at most this long in each animation frame.
constexpr double kFastBudgetMs = 12;

EM_JS(void, console_log, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(void, page_ended, (int code), {
  if (typeof AtelierPage !== "undefined") AtelierPage.ended(code);
});
EM_JS(void, page_failed, (const char* message), {
  if (typeof AtelierPage !== "undefined") AtelierPage.fail(UTF8ToString(message));
  else console.error("atelier: " + UTF8ToString(message));
});

struct PageRun {
  PageFrames frames;
  bool fast = false;
  bool was_hidden = false;
};

void end_run(PageRun& run) {
  emscripten_cancel_main_loop();
  const int code = run.frames.finish();
  std::printf("atelier: the run ended with exit code %d\n", code);
  std::fflush(stdout);
  page_ended(code);
}

void animation_frame(void* data) {
  PageRun& run = *static_cast<PageRun*>(data);
  if (page_hidden()) {
    run.was_hidden = true;
    return;
  }
  // The clock is resumed before the first frame after hiding, so that frame does not count the
  // hidden time.
  if (run.was_hidden) run.frames.resume_clock();
  run.was_hidden = false;
  const double start = emscripten_get_now();
  // One frame runs even without fast; with it, frames of 5 ms each start at 0, 5 and 10 ms, and
  // the check at 15 ms ends the loop.
  do {
    if (!run.frames.frame()) return end_run(run);
  } while (run.fast && emscripten_get_now() - start < kFastBudgetMs);
}

}  // namespace

void run_in_animation_frames(PageFrames frames, bool fast) {
  auto* run = new PageRun{std::move(frames), fast};  // lives as long as the page
  emscripten_set_main_loop_arg(animation_frame, run, 0, false);
}

void console_line(const std::string& line) { console_log(line.c_str()); }

void tell_page_failed(const std::string& message) { page_failed(message.c_str()); }

}  // namespace web
