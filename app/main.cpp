// The `atelier` executable: reads the command line, sets up the world (log,
// trace, preferences, scenes) and hands it to the desktop run loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/album_stores.h"
#include "app/content_folder.h"
#include "app/game_setup.h"
#include "app/options.h"
#include "app/players/builtin_players.h"
#include "app/script_file.h"
#include "content/back_key.h"
#include "content/config.h"
#include "content/scenes.h"
#include "platform/engine/excerpt.h"
#include "platform/desktop/run_outputs.h"
#include "platform/desktop/runner.h"
#include "platform/desktop/script.h"
#include "platform/desktop/trace_file.h"
#include "platform/engine/preferences.h"
#include "platform/engine/world.h"
#include "platform/net/url_opener.h"
#include "platform/sdk/ads_profile.h"
#include "platform/sdk/consent_answer_file.h"
#include "platform/sdk/event_log_file.h"
#include "platform/sdk/sandbox_consent.h"

namespace {

bool has_display() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// A run that nothing else ends stops after its first frame when headless.
bool bounded(const app::Options& o) {
  return o.run.quit_after || !o.script_file.empty() || !o.autoplay.empty() || !o.run.screenshots.empty() ||
         o.run.dump_scene;
}

std::string preferences_file(const std::string& data_dir) { return data_dir + "/prefs.db"; }

void open_preferences(engine::World& world, const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    world.log().error("Cannot use the data folder " + dir + " (" + error.message() + "); preferences are not kept");
    return;
  }
  world.set_preferences(engine::PreferenceStore::open_file(preferences_file(dir), world.preference_reports()));
}

// The files of this run that none of its outputs may replace: what it reads
// (the script, an ads profile file) and what it keeps in the data folder.
void keep_the_runs_files(desktop::RunOutputs& outputs, const app::Options& options, const std::string& data_dir) {
  if (!options.script_file.empty()) outputs.keep(options.script_file, "the script of this run");
  const std::string& ads = options.ads_profile.name;  // for a file, the file it was read from
  if (sdk::names_a_profile_file(ads)) outputs.keep(ads, "the --ads file of this run");
  for (const std::string& store_file : engine::PreferenceStore::files_of(preferences_file(data_dir)))
    outputs.keep(store_file, "a file of the preference store");
  const std::filesystem::path folder = data_dir;
  const std::string consent = (folder / sdk::SandboxConsent::kFileName).string();
  for (const std::string& data_file : {(folder / sdk::EventLogFile::kFileName).string(),
                                       (folder / sdk::EventLogFile::kOlderFileName).string(), consent,
                                       sdk::consent_answer_being_written(consent)})
    outputs.keep(data_file, "a file of the data folder");
}

// The trace is written over whatever its file held: it may not be a file of the
// run (the script would be emptied before it is read, the store would lose the
// player's unlocks). Once open it is one of them, for the dumps and screenshots.
std::shared_ptr<const desktop::TraceFile> open_trace(engine::World& world, const std::string& file) {
  if (file.empty()) return nullptr;
  desktop::RunOutputs& outputs = world.service<desktop::RunOutputs>();
  if (const std::string refusal = outputs.refusal(file); !refusal.empty())
    throw app::OptionsError("--trace: " + engine::excerpt(file) + " " + refusal);
  desktop::TraceFile::Opening opening = desktop::TraceFile::open(
      world.trace(), file, [&world](const std::string& message) { world.log().error(message); });
  if (!opening.trace) throw app::OptionsError("--trace: cannot write " + engine::excerpt(file) + ": " + opening.error);
  outputs.keep(file, "the trace of this run");
  return opening.trace;
}

std::vector<desktop::ScriptStep> read_script(const std::string& file) {
  std::istringstream in(app::read_script_text(file));
  return desktop::parse_script(in);
}

// Pictures and sounds come from the content folder found for this executable;
// without one the game still runs, drawing placeholders, and says where it looked.
void use_content(engine::World& world, desktop::RunSettings& settings) {
  const std::filesystem::path self = app::own_executable();
  if (const auto folder = app::find_content_folder(self)) {
    settings.art_root = (*folder / "art").string();
    settings.sound_root = (*folder / "sounds").string();
    return;
  }
  std::string looked;
  for (const std::filesystem::path& place : app::content_candidates(self))
    looked += (looked.empty() ? "" : ", ") + place.string();
  world.log().warning("No content folder with art and sounds (looked in " + looked +
                      "); pictures and sounds are missing");
}

int run(const app::Options& options) {
  engine::World world;
  world.log().add_sink(engine::stderr_sink());
  const std::string data_dir = options.data_dir.empty() ? app::default_data_dir() : options.data_dir;
  keep_the_runs_files(world.service<desktop::RunOutputs>(), options, data_dir);
  const auto trace = open_trace(world, options.trace_file);
  open_preferences(world, data_dir);
  app::open_desktop_album(world);
  std::vector<desktop::ScriptStep> script;
  if (!options.script_file.empty()) script = read_script(options.script_file);
  const int opening = app::set_up_game(world, options, data_dir);

  desktop::RunSettings settings = options.run;
  settings.title = content::config::kTitle;
  if (!settings.headless && !has_display()) {
    std::fprintf(stderr, "atelier: no display (DISPLAY and WAYLAND_DISPLAY are unset), running headless.\n");
    if (!bounded(options))
      std::fprintf(stderr,
                   "atelier: to play, start it from a desktop session; to run it without one, use --headless with "
                   "--quit-after S, --script FILE or --screenshot-at T:FILE (see --help).\n");
    settings.headless = true;
  }
  use_content(world, settings);

  // Links open in the desktop's browser only when a person is at the window.
  if (!settings.headless) world.service<net::UrlOpening>().set_opener(std::make_unique<net::DesktopUrlOpener>());

  desktop::Runner runner(world, settings);
  runner.on_back = [&world] { return content::go_back(world); };
  runner.should_quit = [&world] { return content::quit_asked(world); };
  if (!options.script_file.empty()) runner.set_script(std::move(script));
  if (!options.autoplay.empty())
    runner.set_player(players::builtin_players().find(options.autoplay)->make(options.player_options));
  content::open_first_scene(world, opening);
  const int code = runner.run();
  const bool output_failed = (trace && trace->failed()) || world.service<desktop::RunOutputs>().failed();
  return code == 0 && output_failed ? desktop::kExitOutputFailed : code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    const app::Options options = app::parse_options(args, players::builtin_players());
    if (options.help) {
      std::fputs(app::usage(players::builtin_players()).c_str(), stdout);
      return 0;
    }
    return run(options);
  } catch (const app::OptionsError& e) {
    std::fprintf(stderr, "atelier: %s\n", e.what());
  } catch (const desktop::ScriptError& e) {
    std::fprintf(stderr, "atelier: %s\n", e.what());
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "atelier: %s\n", e.what());
  }
  return app::kExitBadArguments;
}
