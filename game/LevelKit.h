// The level kit: what both levels' tools share of the game. The report of a
// finished step to the level's step controller (the step contract, see
// StepController.h), the pouch and design the player chose, and the sound
// setting's hold on a tool's audio source.
#pragma once

namespace engine {
class Component;
class World;
}  // namespace engine

namespace level_kit {

// A tool reports that its work is done: the level's step controller makes `step`
// the due one.
void report_step(engine::World& world, int step);

// P and D of the game state record: the pouch shape and the design.
int pouch_number(engine::World& world);
int level_number(engine::World& world);

// A tool's own audio source stays silent while the sound setting is off.
void mute_if_sound_off(engine::Component& tool);

}  // namespace level_kit
