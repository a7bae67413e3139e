// The game in a browser page. The page turns its options into this command line
// (the desktop's options; `--trace console` writes the trace to the browser's
// console); the browser's animation frames then call the run's frames one by
// one, so the page stays alive between them. Preferences are the browser's own
// store; the data folder, /data, is kept by the page in the browser's database.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/options.h"
#include "app/players/builtin_players.h"
#include "content/back_key.h"
#include "content/config.h"
#include "content/scenes.h"
#include "platform/desktop/runner.h"
#include "platform/desktop/trace_file.h"
#include "platform/engine/world.h"
#include "platform/net/url_opener.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/web/browser_preferences.h"
#include "platform/web/page_events.h"
#include "platform/web/web_front_end.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";
constexpr const char* kConsoleTrace = "console";
// With --fast, frames run back to back for at most this long in each animation
// frame, so the page still answers while a built-in player races through a level.
constexpr double kFastBudgetMs = 12;

EM_JS(void, console_line, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(void, tell_page_ended, (int code), {
  if (typeof AtelierPage !== "undefined") AtelierPage.ended(code);
});
EM_JS(void, tell_page_failed, (const char* message), {
  if (typeof AtelierPage !== "undefined") AtelierPage.fail(UTF8ToString(message));
});

struct PageRun {
  engine::World world;
  std::unique_ptr<desktop::Runner> runner;
  bool fast = false;
  bool was_hidden = false;
};

void trace_to_console(engine::World& world) {
  world.trace().subscribe(
      [](const engine::TraceEvent& event) { console_line(("trace " + desktop::trace_line(event)).c_str()); });
}

void end_run(PageRun& run) {
  emscripten_cancel_main_loop();
  const int code = run.runner->finish();
  std::printf("atelier: the run ended with exit code %d\n", code);
  std::fflush(stdout);
  tell_page_ended(code);
}

// One animation frame: one game frame, or with --fast as many as fit its
// budget. A hidden page stands still, and its time is not game time.
void animation_frame(void* data) {
  PageRun& run = *static_cast<PageRun*>(data);
  if (web::page_hidden()) {
    run.was_hidden = true;
    return;
  }
  if (run.was_hidden) run.runner->resume_clock();
  run.was_hidden = false;
  const double start = emscripten_get_now();
  do {
    if (!run.runner->frame()) return end_run(run);
  } while (run.fast && emscripten_get_now() - start < kFastBudgetMs);
}

desktop::RunSettings page_settings(const app::Options& options) {
  desktop::RunSettings settings = options.run;
  settings.title = content::config::kTitle;
  settings.art_root = std::string(kContentFolder) + "/art";
  settings.sound_root = std::string(kContentFolder) + "/sounds";
  return settings;
}

void start(const app::Options& options) {
  auto* run = new PageRun;  // lives as long as the page
  engine::World& world = run->world;
  world.log().add_sink(engine::stderr_sink());
  if (options.trace_file == kConsoleTrace) trace_to_console(world);
  else if (!options.trace_file.empty())
    throw app::OptionsError("--trace: in the browser the trace goes to the console only (trace=console)");
  world.set_preferences(web::open_browser_preferences(world.preference_reports()));
  const int opening = app::set_up_game(world, options, kDataFolder);
  world.service<net::UrlOpening>().set_opener(std::make_unique<net::BrowserUrlOpener>());

  run->fast = options.run.fast;
  run->runner = std::make_unique<desktop::Runner>(world, page_settings(options), web::load_web_front_end);
  run->runner->on_back = [&world] { return content::go_back(world); };
  run->runner->should_quit = [&world] { return content::quit_asked(world); };
  if (!options.autoplay.empty()) {
    run->runner->set_player(players::builtin_players().find(options.autoplay)->make(options.player_options));
    // A built-in player watches each ad to its end, as a headless run does.
    world.service<sdk::AdSdks>().set_player_closes_ads(false);
  }
  content::open_first_scene(world, opening);
  emscripten_set_main_loop_arg(animation_frame, run, 0, false);
}

// One message, on the page and in the console.
void refuse(const std::string& message) { tell_page_failed(message.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    start(app::parse_options(args, players::builtin_players()));
    return 0;
  } catch (const app::OptionsError& e) {
    refuse(e.what());
  } catch (const std::invalid_argument& e) {
    refuse(e.what());
  }
  return app::kExitBadArguments;
}
