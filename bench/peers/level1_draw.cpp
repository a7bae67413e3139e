// Drawing Level 1 in software at 1920 x 1080: the built-in Level 1 player plays
// from start-up through every step and the finishing show to the Next button,
// and each frame is drawn off screen, as a screenshot or a window without a GPU
// draws it. Prints the median and the 99th percentile of a frame's drawing, and
// the time of one full-screen alpha-blended copy through the same renderer, the
// yardstick a frame's drawing is held to.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/players/level1_player.h"
#include "bench/peers/content_folder.h"
#include "content/scenes.h"
#include "platform/desktop/sdl/art_library.h"
#include "platform/desktop/sdl/font_library.h"
#include "platform/desktop/sdl/offscreen_renderer.h"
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
constexpr int kCopies = 200;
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

// Microseconds of each drawn frame, from start-up to the player's last tap; empty when the player gave up.
std::vector<double> draw_level(engine::World& world, desktop::OffscreenRenderer& renderer) {
  const std::unique_ptr<desktop::AutoPlayer> player = players::Level1Player::make({{"design", "0"}, {"pouch", "1"}});
  std::vector<double> micros;
  while (!player->finished() && static_cast<int>(micros.size()) < kMaxFrames) {
    play_frame(world, *player);
    if (player->gave_up()) return {};
    const Clock::time_point start = Clock::now();
    if (!renderer.render(world)) return {};
    micros.push_back(micros_since(start));
  }
  return player->finished() ? micros : std::vector<double>{};
}

// The median time of one full-screen copy of a half-transparent picture, blended, through `renderer`.
double blend_copy_micros(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  if (!texture) return -1;
  std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<double> micros;
  for (int i = 0; i < kCopies; ++i) {
    const Clock::time_point start = Clock::now();
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    micros.push_back(micros_since(start));
  }
  SDL_DestroyTexture(texture);
  return percentile(micros, 0.5);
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
    const std::vector<double> frames = draw_level(world, renderer);
    if (frames.empty()) {
      std::printf("level1_draw: the player did not finish Level 1\n");
    } else {
      std::fprintf(stderr, "level1_draw: %zu frames\n", frames.size());
      std::printf("draw_median_us %.0f draw_p99_us %.0f blend_copy_us %.0f\n", percentile(frames, 0.5),
                  percentile(frames, 0.99), blend_copy_micros(renderer.sdl_renderer()));
      status = 0;
    }
  }
  fs::remove_all(data);
  IMG_Quit();
  return status;
}
