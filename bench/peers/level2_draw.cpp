// Drawing Level 2 in software at 1920 x 1080: the built-in Level 2 player plays
// from start-up through Level 1 and the pouch choice, then every step and
// decorating tool of Level 2 to its Next button. Every frame is drawn off
// screen, as a screenshot or a window without a GPU draws it, so the caches
// carry what Level 1 left in them; the frames of the Level 2 scene are timed.
// Prints the median and the 99th percentile of a Level 2 frame's drawing, the
// median time of one full-screen alpha-blended copy through the same renderer
// (the yardstick; a frame's 99th percentile is held to twice it), and the
// process's peak memory.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/players/level2_player.h"
#include "bench/peers/draw_bench.h"
#include "platform/desktop/sdl/font_library.h"

namespace {
// Both levels take about three and a half minutes of game time; a player still playing after fifteen has stalled.
constexpr int kMaxFrames = 15 * 60 * 60;
constexpr const char* kLevel2Scene = "Level2";
}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("atelier-level2-draw-" + std::to_string(getpid()));
  fs::create_directories(data);
  int status = 1;
  {
    engine::World world;
    world.log().add_sink(engine::stderr_sink());
    desktop::ArtLibrary art((peers::content_folder() / "art").string(), world.log());
    desktop::FontLibrary fonts(world.log());
    desktop::OffscreenRenderer renderer(art, fonts);
    peers::set_up(world, art, data);
    const std::unique_ptr<desktop::AutoPlayer> player = players::Level2Player::make({{"pouch", "2"}});
    const peers::Timings timings = peers::draw_play(
        world, renderer, *player, kMaxFrames, [](const engine::World& w) { return w.scene_name() == kLevel2Scene; });
    if (timings.frames.empty()) {
      std::printf("level2_draw: the player did not finish Level 2\n");
    } else {
      peers::print_timings("level2_draw", timings);
      status = 0;
    }
  }
  fs::remove_all(data);
  IMG_Quit();
  return status;
}
