#include "platform/desktop/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/desktop/front_end_module.h"
#include "platform/desktop/scene_dump.h"
#include "platform/engine/album_camera.h"
#include "platform/engine/excerpt.h"
#include "platform/engine/time.h"
#include "platform/frame/app_title.h"
#include "platform/frame/game_area.h"
#include "platform/fx/audio_service.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/pointer_input.h"

namespace desktop {

namespace {
std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}
// The built-in player did not finish its play: it gave up, or the run's time limit came first.
constexpr int kExitPlayerUnfinished = 1;
using Clock = std::chrono::steady_clock;
}  // namespace

// What the run owns beside the world: the SDL front end once something needed
// it, and its window (which draws with the front end's art, so goes first).
struct Runner::Parts {
  bool front_end_tried = false;
  std::unique_ptr<frame::FrontEnd> front_end;
  std::unique_ptr<frame::Window> window;
  bool screenshot_failed = false;
  Clock::time_point last_frame = Clock::now();
};

std::optional<double> effective_fixed_step(const RunSettings& settings) {
  if (settings.fixed_dt) return settings.fixed_dt;
  if (settings.fast) return RunSettings::kDefaultFixedStep;
  return std::nullopt;
}

double frame_pace(const RunSettings& settings) {
  return std::min(effective_fixed_step(settings).value_or(RunSettings::kDefaultFixedStep), engine::Time::kMaxFrameTime);
}

std::unique_ptr<frame::FrontEnd> load_front_end_module(const RunSettings& settings, engine::Log& log) {
  return load_front_end(front_end_module_path(), settings.art_root, log);
}

Runner::Runner(engine::World& world, RunSettings settings, FrontEndLoader load_front_end)
    : world_(world),
      settings_(std::move(settings)),
      load_front_end_(std::move(load_front_end)),
      parts_(std::make_unique<Parts>()) {
  frame::set_device_screen(world_, settings_.width, settings_.height);
  world_.service<frame::AppTitle>().name = settings_.title;
  world_.service<ui::PointerInput>();
  world_.service<surfaces::SurfaceSystem>().set_picture_loader(
      [this](const std::string& asset) -> std::shared_ptr<const ui::PixelBuffer> {
        frame::FrontEnd* sdl = front_end();
        return sdl ? sdl->picture(asset) : nullptr;
      });
  // The album's photos are the game's output: taken headless too.
  world_.service<engine::AlbumCamera>().set_hook(
      [this](engine::World& world, engine::ScreenArea area, int size) -> std::optional<std::string> {
        frame::FrontEnd* sdl = front_end();
        const engine::Vec2 at = frame::game_to_device(world, {area.x, area.y});
        return sdl ? sdl->photo_png(world, {at.x, at.y, area.width, area.height}, size) : std::nullopt;
      });
  if (!settings_.headless) open_window();
  pending_shots_ = settings_.screenshots;
  std::stable_sort(pending_shots_.begin(), pending_shots_.end(),
                   [](const TimedScreenshot& a, const TimedScreenshot& b) { return a.at < b.at; });
}

Runner::~Runner() {
  // The mixer belongs to the audio device this run opened; the world may outlive the run.
  world_.service<fx::AudioService>().set_backend(nullptr);
  world_.service<surfaces::SurfaceSystem>().set_picture_loader(nullptr);
  world_.service<engine::AlbumCamera>().set_hook(nullptr);
  parts_.reset();
}

frame::FrontEnd* Runner::front_end() {
  // Loaded at the first need, and tried once: a missing module is reported once, not every frame.
  if (!std::exchange(parts_->front_end_tried, true))
    parts_->front_end = load_front_end_(settings_, world_.log());
  return parts_->front_end.get();
}

void Runner::open_window() {
  frame::FrontEnd* sdl = front_end();
  if (sdl) parts_->window = sdl->open_window(settings_.width, settings_.height, !settings_.fast, settings_.title);
  if (!parts_->window) {
    world_.log().warning("Running headless: no window could be opened");
    return;
  }
  if (auto device = sdl->open_audio(settings_.sound_root)) world_.service<fx::AudioService>().set_backend(std::move(device));
  // A person at the window closes the ads; headless, each closes after its time.
  if (auto* sdks = world_.find_service<sdk::AdSdks>()) sdks->set_player_closes_ads(true);
}

void Runner::screenshot(const std::string& file) {
  frame::FrontEnd* sdl = front_end();
  if (sdl && sdl->save_png(world_, file)) return;
  if (!sdl) world_.log().error("Screenshot " + file + " not taken: there is no SDL front end to draw it");
  parts_->screenshot_failed = true;
}

void Runner::set_script(std::vector<ScriptStep> steps) {
  script_ = std::make_unique<ScriptPlayer>(std::move(steps), [this](const std::string& file) { screenshot(file); });
}

void Runner::set_player(std::unique_ptr<AutoPlayer> player) { player_ = std::move(player); }

double Runner::next_dt() {
  const Clock::time_point now = Clock::now();
  const double real = std::chrono::duration<double>(now - parts_->last_frame).count();
  parts_->last_frame = now;
  return effective_fixed_step(settings_).value_or(real);
}

void Runner::drop_screenshots_left() {
  for (const TimedScreenshot& shot : pending_shots_)
    world_.log().error("Screenshot " + engine::excerpt(shot.file) + " not taken: the run ended at " +
                       seconds_text(world_.time().game_time) + " s, before its time of " + seconds_text(shot.at) +
                       " s");
  if (!pending_shots_.empty()) parts_->screenshot_failed = true;
  pending_shots_.clear();
}

void Runner::take_due_screenshots() {
  const double shown_time = world_.time().game_time + frozen_for_;
  while (!pending_shots_.empty() && shown_time + engine::kTimeTolerance >= pending_shots_.front().at) {
    screenshot(pending_shots_.front().file);
    pending_shots_.erase(pending_shots_.begin());
  }
}

// What --quit-after counts: game time, plus the seconds the game has stood behind
// an ad or the form that only the player closes, which may never come. One that
// closes by itself (its seconds are bounded by the profile) is waited for.
double Runner::quit_clock() const {
  const auto* sdks = world_.find_service<sdk::AdSdks>();
  const std::optional<sdk::ShownAdView> shown = sdks ? sdks->shown_ad() : std::nullopt;
  const bool waits_for_the_player = shown && !shown->closes_by_itself;
  return world_.time().game_time + (waits_for_the_player ? frozen_for_ : 0);
}

bool Runner::headless_work_left() const {
  return (script_ && !script_->finished()) || (player_ && !player_->finished()) || !pending_shots_.empty();
}

// The game's own frame: the script's or the player's input, then the world's step.
bool Runner::play_frame(double dt) {
  if (script_) {
    script_->before_frame(world_);
    if (script_->failure()) {
      exit_code_ = *script_->failure();
      return false;
    }
    if (script_->quit_requested()) return false;
  }
  if (player_) {
    player_->before_frame(world_);
    if (player_->gave_up()) {
      exit_code_ = kExitPlayerUnfinished;
      return false;
    }
  }
  world_.step(dt);
  return true;
}

// One frame; false when the run ends.
bool Runner::frame() {
  if (parts_->window) {
    const frame::WindowEvents events = parts_->window->poll(world_);
    if (events.close) return false;
    if (events.back && !(on_back && on_back())) return false;
  }
  // The banners may have come or gone since the last frame: fingers land where the game is now.
  frame::fit_game_area(world_);
  const double dt = next_dt();
  auto* sdks = world_.find_service<sdk::AdSdks>();
  if (sdks && sdks->game_frozen()) {
    // As on a phone, the game stands still behind a full-screen ad or the consent
    // form, and so do its script and player; only the ad networks' time goes on.
    sdks->advance(dt);
    frozen_for_ += dt;
  } else {
    frozen_for_ = 0;
    if (!play_frame(dt)) return false;
  }
  // And it is drawn where the banners it shows now leave it.
  frame::fit_game_area(world_);
  take_due_screenshots();
  if (should_quit && should_quit()) return false;
  if (parts_->window) parts_->window->present(world_);
  if (settings_.quit_after && quit_clock() + engine::kTimeTolerance >= *settings_.quit_after) {
    if (player_ && !player_->finished()) exit_code_ = kExitPlayerUnfinished;
    return false;
  }
  const bool ends_when_played = !parts_->window || settings_.end_when_played;
  if (ends_when_played && !settings_.quit_after && !headless_work_left()) return false;
  return true;
}

int Runner::run() {
  resume_clock();
  while (frame()) {
    // At the real pace a frame takes its step of wall time, in a window too, where
    // a frame that looks like the last one is not drawn and so does not wait for the display.
    if (!settings_.fast)
      std::this_thread::sleep_until(parts_->last_frame + std::chrono::duration<double>(frame_pace(settings_)));
  }
  return finish();
}

void Runner::resume_clock() { parts_->last_frame = Clock::now(); }

int Runner::finish() {
  drop_screenshots_left();
  if (settings_.dump_scene) std::fputs(scene_json_lines(world_).c_str(), stdout);
  std::fflush(stdout);
  // A missing picture is a failed run, though what ended the run (a script's failure) says more.
  if (exit_code_ == 0 && parts_->screenshot_failed) return kExitOutputFailed;
  return exit_code_;
}

}  // namespace desktop
