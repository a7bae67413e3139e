// The frame loop of the executable: in a window or headless, with the real
// clock or a fixed step, fed by the mouse, a script or a built-in player; it
// takes screenshots at set game times and stops on a quit, a time limit, a
// failed script step or the window closing. SDL (window, screenshots, sound,
// art decoding) comes from the front end module, loaded at the first need.
// The world's screen is the game's area of the device screen (game_area.h),
// fitted before each frame's input and again before it is drawn.
//
// While a full-screen ad or the consent form is up the game is frozen behind it,
// as on a phone: the world is not stepped (so game time stands) and the ad SDKs
// are moved on by the frame's real time. A screenshot due while the game stands
// at game time G is taken once G plus the seconds it has stood reaches its time,
// so a picture can show the ad; after the ad, times are game times again.
// --quit-after counts game time too, and waits for an ad that closes by itself
// (headless, after its own seconds); an ad or form that only the player closes
// (in a window) has the seconds it stands counted as well, so it cannot hold the
// run for ever.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/autoplay.h"
#include "platform/desktop/script_player.h"
#include "platform/engine/world.h"
#include "platform/frame/front_end.h"

namespace desktop {


// The exit code of a run that could not write an output it was asked for: a
// screenshot, or the trace.
inline constexpr int kExitOutputFailed = 1;

struct TimedScreenshot {
  double at = 0;  // game seconds (see above for the frozen game)
  std::string file;
};

struct RunSettings {
  static constexpr double kDefaultFixedStep = 1.0 / 60;

  bool headless = false;
  bool fast = false;                   // frames back to back, no waiting for the clock
  std::optional<double> fixed_dt;      // every frame advances this much
  std::optional<double> quit_after;    // game seconds (see above for the frozen game)
  std::vector<TimedScreenshot> screenshots;
  bool dump_scene = false;             // print the hierarchy as JSON lines when the run ends
  // The run ends once its script, player and screenshots are done, in a window
  // too (a page's built-in player), as a headless run does.
  bool end_when_played = false;
  int width = 1280;                    // window, or headless screen, in pixels
  int height = 720;
  std::string title = "atelier";       // the game's name, for the window and the consent form
  std::string art_root;                // content/art
  std::string sound_root;              // content/sounds
};

// Makes the run's front end at its first need; null when there is none.
using FrontEndLoader = std::function<std::unique_ptr<frame::FrontEnd>(const RunSettings& settings, engine::Log& log)>;
// The desktop's: the SDL module beside the executable (front_end_module.h).
std::unique_ptr<frame::FrontEnd> load_front_end_module(const RunSettings& settings, engine::Log& log);

class Runner {
 public:
  Runner(engine::World& world, RunSettings settings, FrontEndLoader load_front_end = load_front_end_module);
  ~Runner();

  void set_script(std::vector<ScriptStep> steps);
  void set_player(std::unique_ptr<AutoPlayer> player);
  // Asked when Esc is pressed: true when the game went back a step, false when
  // the app should quit (from the main menu). Unset: Esc quits.
  std::function<bool()> on_back;
  // Asked after each frame: true when the game itself asked to end (a player who
  // answered yes to its quit question).
  std::function<bool()> should_quit;

  // Runs until the run ends, each frame taking its step of wall time unless
  // --fast; the process's exit code.
  int run();
  // For a host that calls the frames itself (the browser's animation frames):
  // one frame, false when the run ends; then finish() once, for the exit code.
  bool frame();
  int finish();
  // The real clock goes on from now: the time a host stood still (a hidden
  // page) is not game time.
  void resume_clock();

 private:
  struct Parts;
  // The front end, loaded at the first call; null when it cannot be.
  frame::FrontEnd* front_end();
  void open_window();
  void screenshot(const std::string& file);
  bool play_frame(double dt);
  double next_dt();
  void take_due_screenshots();
  // The screenshots whose time had not come when the run ended: each is reported, and the run fails.
  void drop_screenshots_left();
  bool headless_work_left() const;
  double quit_clock() const;

  engine::World& world_;
  RunSettings settings_;
  FrontEndLoader load_front_end_;
  std::unique_ptr<Parts> parts_;
  std::unique_ptr<ScriptPlayer> script_;
  std::unique_ptr<AutoPlayer> player_;
  std::vector<TimedScreenshot> pending_shots_;
  int exit_code_ = 0;
  double frozen_for_ = 0;  // real seconds the game has stood frozen behind an ad, this time
};

// The step to use: --fixed-dt, else 1/60 with --fast, else none (the real clock).
std::optional<double> effective_fixed_step(const RunSettings& settings);
// The wall time a frame takes at least when not --fast, headless or in a window
// (which may leave a frame undrawn): its step, as the world caps it
// (engine::Time::kMaxFrameTime), or 1/60 s on the real clock.
double frame_pace(const RunSettings& settings);

}  // namespace desktop
