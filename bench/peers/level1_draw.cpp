// Drawing Level 1 in software at 1920 x 1080: the built-in Level 1 player plays
// from start-up through every step and the finishing show to the Next button,
// and each frame is drawn off screen, as a screenshot or a window without a GPU
// draws it. Prints the median and the 99th percentile of a frame's drawing, and
// the median time of one full-screen alpha-blended copy through the same
// renderer, timed between frames all through the level: the yardstick a frame's
// drawing is held to.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/players/level1_player.h"
#include "bench/peers/content_folder.h"
#include "content/scenes.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/engine/world.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/pointer_input.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kStep = 1.0 / 60;
constexpr std::size_t kFramesPerCopy = 25;
// The level takes about two minutes of game time; a player still playing after ten has stalled.
constexpr int kMaxFrames = 10 * 60 * 60;

double micros_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The value below which `share` of the samples lie.
double percentile(std::vector<double> samples, double share) {
  const auto at = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
  return samples[at];
}

// The world as the game starts it: ads in step with the frames, the scenes, the first scene.
void set_up(engine::World& world, desktop::ArtLibrary& art, const fs::path& data) {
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
void play_frame(engine::World& world, desktop::AutoPlayer& player) {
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
  std::vector<double> frames;  // microseconds of each drawn frame
  double blend_copy = 0;       // the yardstick's median
};

// Timings of the frames from start-up to the player's last tap; no frames when the player gave up.
Timings draw_level(engine::World& world, desktop::OffscreenRenderer& renderer) {
  const std::unique_ptr<desktop::AutoPlayer> player = players::Level1Player::make({{"design", "0"}, {"pouch", "1"}});
  std::vector<double> micros;
  std::unique_ptr<BlendCopies> yardstick;
  while (!player->finished() && static_cast<int>(micros.size()) < kMaxFrames) {
    play_frame(world, *player);
    if (player->gave_up()) return {};
    const Clock::time_point start = Clock::now();
    if (!renderer.render(world)) return {};
    micros.push_back(micros_since(start));
    if (!yardstick) yardstick = std::make_unique<BlendCopies>(renderer.sdl_renderer());
    if (!yardstick->ready()) return {};
    if (micros.size() % kFramesPerCopy == 1) yardstick->time_one();
  }
  if (!player->finished()) return {};
  return {std::move(micros), yardstick->median()};
}

}  // namespace

int main() {
  const fs::path data = fs::temp_directory_path() / ("atelier-level1-draw-" + std::to_string(getpid()));
  fs::create_directories(data);
  int status = 1;
  {
    engine::World world;
    world.log().add_sink(engine::stderr_sink());
    desktop::ArtLibrary art((peers::content_folder() / "art").string(), world.log());
    desktop::FontLibrary fonts(world.log());
    desktop::OffscreenRenderer renderer(art, fonts);
    set_up(world, art, data);
    const Timings timings = draw_level(world, renderer);
    if (timings.frames.empty()) {
      std::printf("level1_draw: the player did not finish Level 1\n");
    } else {
      std::fprintf(stderr, "level1_draw: %zu frames\n", timings.frames.size());
      std::printf("draw_median_us %.0f draw_p99_us %.0f blend_copy_us %.0f\n", percentile(timings.frames, 0.5),
                  percentile(timings.frames, 0.99), timings.blend_copy);
      status = 0;
    }
  }
  fs::remove_all(data);
  IMG_Quit();
  return status;
}
