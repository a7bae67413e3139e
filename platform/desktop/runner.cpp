#include "platform/desktop/runner.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/desktop/art_library.h"
#include "platform/desktop/font_library.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/mixer_audio_backend.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/desktop/scene_dump.h"
#include "platform/fx/audio_service.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_progress.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/screen_hit_painter.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/pointer_input.h"

namespace desktop {

namespace {
constexpr double kTimeSlack = 1e-7;
using Clock = std::chrono::steady_clock;
}  // namespace

// What the run owns beside the world: art, fonts, the window or not, the screenshot renderer.
struct Runner::Parts {
  Parts(engine::World& world, const RunSettings& s)
      : art(s.art_root, world.log()), fonts(world.log()), offscreen(art, fonts) {}
  ArtLibrary art;
  FontLibrary fonts;
  OffscreenRenderer offscreen;
  std::unique_ptr<GameWindow> window;
  Clock::time_point last_frame = Clock::now();
};

std::optional<double> effective_fixed_step(const RunSettings& settings) {
  if (settings.fixed_dt) return settings.fixed_dt;
  if (settings.fast) return RunSettings::kDefaultFixedStep;
  return std::nullopt;
}

Runner::Runner(engine::World& world, RunSettings settings) : world_(world), settings_(std::move(settings)) {
  IMG_Init(IMG_INIT_PNG);
  parts_ = std::make_unique<Parts>(world_, settings_);
  world_.screen().width = settings_.width;
  world_.screen().height = settings_.height;
  world_.service<ui::PointerInput>();
  world_.service<surfaces::SurfaceSystem>().set_picture_loader(
      [art = &parts_->art](const std::string& asset) -> std::shared_ptr<const ui::PixelBuffer> { return art->pixels(asset); });
  if (!settings_.headless) {
    parts_->window = GameWindow::open(settings_.width, settings_.height, !settings_.fast, parts_->art, parts_->fonts,
                                      world_.log());
    if (!parts_->window) world_.log().warning("Running headless: no window could be opened");
  }
  if (parts_->window) {
    if (auto mixer = MixerAudioBackend::open(settings_.sound_root, world_.log()))
      world_.service<fx::AudioService>().set_backend(std::move(mixer));
  }
  pending_shots_ = settings_.screenshots;
  std::stable_sort(pending_shots_.begin(), pending_shots_.end(),
                   [](const TimedScreenshot& a, const TimedScreenshot& b) { return a.at < b.at; });
}

Runner::~Runner() {
  // The mixer belongs to the audio device this run opened; the world may outlive the run.
  world_.service<fx::AudioService>().set_backend(nullptr);
  world_.service<surfaces::SurfaceSystem>().set_picture_loader(nullptr);
  parts_.reset();
  IMG_Quit();
}

void Runner::set_script(std::vector<ScriptStep> steps) {
  script_ = std::make_unique<ScriptPlayer>(std::move(steps), [this](const std::string& file) {
    parts_->offscreen.save_png(world_, file);
  });
}

void Runner::set_player(std::unique_ptr<AutoPlayer> player) { player_ = std::move(player); }

double Runner::next_dt() {
  const Clock::time_point now = Clock::now();
  const double real = std::chrono::duration<double>(now - parts_->last_frame).count();
  parts_->last_frame = now;
  return effective_fixed_step(settings_).value_or(real);
}

void Runner::take_due_screenshots() {
  while (!pending_shots_.empty() && world_.time().game_time + kTimeSlack >= pending_shots_.front().at) {
    parts_->offscreen.save_png(world_, pending_shots_.front().file);
    pending_shots_.erase(pending_shots_.begin());
  }
}

bool Runner::headless_work_left() const {
  return (script_ && !script_->finished()) || (player_ && !player_->finished()) || !pending_shots_.empty();
}

// One frame; false when the run ends.
bool Runner::frame() {
  if (parts_->window) {
    const WindowEvents events = parts_->window->poll(world_);
    if (events.close) return false;
    if (events.back && !(on_back && on_back())) return false;
  }
  if (script_) {
    script_->before_frame(world_);
    if (script_->failure()) {
      exit_code_ = *script_->failure();
      return false;
    }
    if (script_->quit_requested()) return false;
  }
  if (player_) player_->before_frame(world_);
  world_.step(next_dt());
  take_due_screenshots();
  if (parts_->window) {
    parts_->window->present(world_);
  } else if (!settings_.fast) {
    // Headless at the real pace: a frame takes its step of wall time.
    const auto due = parts_->last_frame + std::chrono::duration<double>(
                                               effective_fixed_step(settings_).value_or(RunSettings::kDefaultFixedStep));
    std::this_thread::sleep_until(due);
  }
  if (settings_.quit_after && world_.time().game_time + kTimeSlack >= *settings_.quit_after) return false;
  if (!parts_->window && !settings_.quit_after && !headless_work_left()) return false;
  return true;
}

int Runner::run() {
  parts_->last_frame = Clock::now();
  while (frame()) {
  }
  if (settings_.dump_scene) std::fputs(scene_json_lines(world_).c_str(), stdout);
  std::fflush(stdout);
  return exit_code_;
}

}  // namespace desktop
