// Drawing Level 2 in software at 1920 x 1080: the built-in Level 2 player plays
// from start-up through Level 1 and the pouch choice, then every step and
// decorating tool of Level 2 to its Next button. Every frame is drawn off
// screen, as a screenshot or a window without a GPU draws it, so the caches
// carry what Level 1 left in them; the frames of the Level 2 scene are timed.
// Prints the median and the 99th percentile of a Level 2 frame's drawing, the
// median time of one full-screen alpha-blended copy through the same renderer
// (the yardstick; a frame's 99th percentile is held to twice it), and the
// process's peak memory.
#include "app/players/level2_player.h"
#include "bench/peers/draw_bench.h"

namespace {
// Both levels take about three and a half minutes of game time; a player still playing after fifteen has stalled.
constexpr int kMaxFrames = 15 * 60 * 60;
constexpr const char* kLevel2Scene = "Level2";
}  // namespace

int main() {
  return peers::run_level_draw(
      "level2_draw", "Level 2", [] { return players::Level2Player::make({{"pouch", "2"}}); }, kMaxFrames,
      [](const engine::World& w) { return w.scene_name() == kLevel2Scene; });
}
