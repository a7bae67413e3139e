// Drawing Level 1 in software at 1920 x 1080: the built-in Level 1 player plays
// from start-up through every step and the finishing show to the Next button,
// and each frame is drawn off screen, as a screenshot or a window without a GPU
// draws it. Prints the median and the 99th percentile of a frame's drawing, the
// median time of one full-screen alpha-blended copy through the same renderer,
// timed between frames all through the level (the yardstick a frame's drawing
// is held to), and the process's peak memory.
#include "app/players/level1_player.h"
#include "bench/peers/draw_bench.h"

namespace {
// The level takes about two minutes of game time; a player still playing after ten has stalled.
constexpr int kMaxFrames = 10 * 60 * 60;
}  // namespace

int main() {
  return peers::run_level_draw(
      "level1_draw", "Level 1", [] { return players::Level1Player::make({{"design", "0"}, {"pouch", "1"}}); },
      kMaxFrames, [](const engine::World&) { return true; });
}
