// What the level drawing benchmarks share: a world set up as the game starts
// it, at 1920 x 1080, with its frames drawn off screen in software as a
// screenshot or a window without a GPU draws them; the yardstick a frame's
// drawing is held to (one full-screen alpha-blended copy through the same
// renderer, timed between frames all through the level); and the process's
// peak memory.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/peers/content_folder.h"
#include "content/scenes.h"
#include "platform/desktop/autoplay.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/pointer_input.h"

namespace peers {

using Clock = std::chrono::steady_clock;

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;
inline constexpr double kStep = 1.0 / 60;
inline constexpr std::size_t kFramesPerCopy = 25;

inline double micros_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The value below which `share` of the samples lie.
inline double percentile(std::vector<double> samples, double share) {
  const auto at = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at];
}

// The most memory the process has held at once (the kernel's high-water mark), in MiB; 0 when unknown.
inline double peak_rss_mib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // the kernel writes kB
  return 0;
}

// The world as the game starts it: ads in step with the frames, the scenes, the first scene.
inline void set_up(engine::World& world, desktop::ArtLibrary& art, const std::filesystem::path& data) {
  world.screen().width = kWidth;
  world.screen().height = kHeight;
  world.service<ui::PointerInput>();
  world.service<sdk::AdSdks>().configure(sdk::profile_named("fill"), data.string(), sdk::Delivery::lockstep);
  world.service<surfaces::SurfaceSystem>().set_picture_loader(
      [&art](const std::string& asset) -> std::shared_ptr<const ui::PixelBuffer> { return art.pixels(asset); });
  content::register_scenes(world);
  content::open_first_scene(world, 0);
}

// One frame of play: the game stands behind a full-screen ad, as in the run loop.
inline void play_frame(engine::World& world, desktop::AutoPlayer& player) {
  auto& sdks = world.service<sdk::AdSdks>();
  if (sdks.game_frozen()) {
    sdks.advance(kStep);
    return;
  }
  player.before_frame(world);
  world.step(kStep);
}

// The yardstick: one full-screen copy of a half-transparent picture, blended,
// through the frames' renderer onto a target of the screen's size. Copies are
// timed between frames all through the level, so a machine whose speed changes
// during the run weighs on frames and yardstick alike.
class BlendCopies {
 public:
  explicit BlendCopies(SDL_Renderer* renderer)
      : renderer_(renderer),
        picture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)),
        target_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight)) {
    if (!picture_) return;
    std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(picture_.get(), nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_BLEND);
  }
  bool ready() const { return picture_ && target_; }
  void time_one() {
    SDL_SetRenderTarget(renderer_, target_.get());
    const Clock::time_point start = Clock::now();
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
    SDL_RenderFlush(renderer_);
    micros_.push_back(micros_since(start));
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  double median() const { return percentile(micros_, 0.5); }

 private:
  SDL_Renderer* renderer_;
  desktop::TexturePtr picture_;
  desktop::TexturePtr target_;
  std::vector<double> micros_;
};

struct Timings {
  std::vector<double> frames;  // microseconds of each timed frame
  double blend_copy = 0;       // the yardstick's median
};

// Plays `player` to its end (at most `max_frames`), drawing every frame and
// timing those `timed` says count; no frames when the player gave up or did not finish.
template <class Timed>
Timings draw_play(engine::World& world, desktop::OffscreenRenderer& renderer, desktop::AutoPlayer& player,
                  int max_frames, Timed timed) {
  std::vector<double> micros;
  std::unique_ptr<BlendCopies> yardstick;
  for (int frame = 0; !player.finished() && frame < max_frames; ++frame) {
    play_frame(world, player);
    if (player.gave_up()) return {};
    const Clock::time_point start = Clock::now();
    if (!renderer.render(world)) return {};
    if (!timed(world)) continue;
    micros.push_back(micros_since(start));
    if (!yardstick) yardstick = std::make_unique<BlendCopies>(renderer.sdl_renderer());
    if (!yardstick->ready()) return {};
    if (micros.size() % kFramesPerCopy == 1) yardstick->time_one();
  }
  if (!player.finished() || micros.empty()) return {};
  return {std::move(micros), yardstick->median()};
}

// The benchmark's one line: the median and 99th percentile of a frame's drawing, the yardstick, the peak memory.
inline void print_timings(const char* name, const Timings& timings) {
  std::fprintf(stderr, "%s: %zu frames\n", name, timings.frames.size());
  std::printf("draw_median_us %.0f draw_p99_us %.0f blend_copy_us %.0f peak_rss_mib %.0f\n",
              percentile(timings.frames, 0.5), percentile(timings.frames, 0.99), timings.blend_copy, peak_rss_mib());
}

// A level drawing benchmark's whole run: a world set up in a data folder of its
// own, the player `make_player` makes played to its end with every frame drawn,
// the frames `timed` says count timed, and the one line printed; 0 when the
// player finished `level`.
template <class MakePlayer, class Timed>
int run_level_draw(const char* name, const char* level, MakePlayer make_player, int max_frames, Timed timed) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / (std::string("atelier-") + name + "-" + std::to_string(getpid()));
  fs::create_directories(data);
  int status = 1;
  {
    engine::World world;
    world.log().add_sink(engine::stderr_sink());
    desktop::ArtLibrary art((content_folder() / "art").string(), world.log());
    desktop::FontLibrary fonts(world.log());
    desktop::OffscreenRenderer renderer(art, fonts);
    set_up(world, art, data);
    const std::unique_ptr<desktop::AutoPlayer> player = make_player();
    const Timings timings = draw_play(world, renderer, *player, max_frames, timed);
    if (timings.frames.empty()) {
      std::printf("%s: the player did not finish %s\n", name, level);
    } else {
      print_timings(name, timings);
      status = 0;
    }
  }
  fs::remove_all(data);
  IMG_Quit();
  return status;
}

}  // namespace peers
