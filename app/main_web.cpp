// The game in a browser page. The page turns its options into this command line
// (the desktop's options; `--trace console` writes the trace to the browser's
// console); the browser's animation frames then call the run's frames one by
// one, so the page stays alive between them. Preferences are the browser's own
// store; the data folder, /data, is kept by the page in the browser's database.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "app/options.h"
#include "app/players/builtin_players.h"
#include "content/back_key.h"
#include "content/config.h"
#include "content/scenes.h"
#include "game/Album.h"
#include "platform/desktop/runner.h"
#include "platform/desktop/trace_file.h"
#include "platform/engine/world.h"
#include "platform/net/url_opener.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/web/browser_album.h"
#include "platform/web/browser_preferences.h"
#include "platform/web/page_run.h"
#include "platform/web/web_front_end.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";
constexpr const char* kConsoleTrace = "console";

desktop::RunSettings page_settings(const app::Options& options) {
  desktop::RunSettings settings = options.run;
  settings.title = content::config::kTitle;
  settings.art_root = std::string(kContentFolder) + "/art";
  settings.sound_root = std::string(kContentFolder) + "/sounds";
  return settings;
}

void start(const app::Options& options) {
  auto world = std::make_unique<engine::World>();
  world->log().add_sink(engine::stderr_sink());
  if (options.trace_file == kConsoleTrace)
    world->trace().subscribe(
        [](const engine::TraceEvent& event) { web::console_line("trace " + desktop::trace_line(event)); });
  else if (!options.trace_file.empty())
    throw app::OptionsError("--trace: in the browser the trace goes to the console only (trace=console)");
  world->set_preferences(web::open_browser_preferences(world->preference_reports()));
  if (web::BrowserAlbumStores album = web::open_browser_album(kDataFolder); album.records)
    world->service<Album>().use_stores(std::move(album.records), std::move(album.pictures));
  const int opening = app::set_up_game(*world, options, kDataFolder);
  world->service<net::UrlOpening>().set_opener(std::make_unique<net::BrowserUrlOpener>());

  desktop::RunSettings settings = page_settings(options);
  // A built-in player's run ends with its play, as on the desktop without a window.
  settings.end_when_played = !options.autoplay.empty();
  auto runner = std::make_unique<desktop::Runner>(
      *world, settings, [](const desktop::RunSettings& run, engine::Log& log) {
        return web::make_web_front_end(run.art_root, log);
      });
  engine::World& game = *world;
  runner->on_back = [&game] { return content::go_back(game); };
  runner->should_quit = [&game] { return content::quit_asked(game); };
  if (!options.autoplay.empty()) {
    runner->set_player(players::builtin_players().find(options.autoplay)->make(options.player_options));
    // A built-in player watches each ad to its end, as a headless run does.
    game.service<sdk::AdSdks>().set_player_closes_ads(false);
  }
  content::open_first_scene(game, opening);
  desktop::Runner& run = *runner;
  web::PageFrames frames{[&run] { return run.frame(); }, [&run] { return run.finish(); },
                         [&run] { run.resume_clock(); },
                         std::make_shared<std::pair<std::unique_ptr<engine::World>, std::unique_ptr<desktop::Runner>>>(
                             std::move(world), std::move(runner))};
  web::run_in_animation_frames(std::move(frames), options.run.fast);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    start(app::parse_options(args, players::builtin_players()));
    return 0;
  } catch (const app::OptionsError& e) {
    web::tell_page_failed(e.what());
  } catch (const std::invalid_argument& e) {
    web::tell_page_failed(e.what());
  }
  return app::kExitBadArguments;
}
