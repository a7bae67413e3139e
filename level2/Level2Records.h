// What Level 2 reads and writes in the run's persistent records beyond the level
// kit: the game state record (the decorating count and the left menu's flag) and
// the sound manager's cues. The only place in the level that names those records.
#pragma once

class GameManager;

namespace engine {
class World;
}

namespace level2_records {

GameManager& game_state(engine::World& world);
void play_cue(engine::World& world, int cue);

// A decorating tool's first use counts once towards the Done button: `not_counted`
// is the tool's own flag, true until then.
void count_first_use(engine::World& world, bool& not_counted);

}  // namespace level2_records
