// Drawing Level 1 in software at 1920 x 1080: the built-in Level 1 player plays
// from start-up through every step and the finishing show to the Next button,
// and each frame is drawn off screen, as a screenshot or a window without a GPU
// draws it. Prints the median and the 99th percentile of a frame's drawing, the
// median time of one full-screen alpha-blended copy through the same renderer,
// timed between frames all through the level (the yardstick a frame's drawing
// is held to), and the process's peak memory.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/players/level1_player.h"
#include "bench/peers/draw_bench.h"
#include "platform/desktop/sdl/font_library.h"

namespace {
// The level takes about two minutes of game time; a player still playing after ten has stalled.
constexpr int kMaxFrames = 10 * 60 * 60;
}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("atelier-level1-draw-" + std::to_string(getpid()));
  fs::create_directories(data);
  int status = 1;
  {
    engine::World world;
    world.log().add_sink(engine::stderr_sink());
    desktop::ArtLibrary art((peers::content_folder() / "art").string(), world.log());
    desktop::FontLibrary fonts(world.log());
    desktop::OffscreenRenderer renderer(art, fonts);
    peers::set_up(world, art, data);
    const std::unique_ptr<desktop::AutoPlayer> player = players::Level1Player::make({{"design", "0"}, {"pouch", "1"}});
    const peers::Timings timings =
        peers::draw_play(world, renderer, *player, kMaxFrames, [](const engine::World&) { return true; });
    if (timings.frames.empty()) {
      std::printf("level1_draw: the player did not finish Level 1\n");
    } else {
      peers::print_timings("level1_draw", timings);
      status = 0;
    }
  }
  fs::remove_all(data);
  IMG_Quit();
  return status;
}
