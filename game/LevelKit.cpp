/*
 * Each helper finds its partner through the world at the moment of the call and stores nothing, so
 * a tool needs no reference of its own to the step controller or the game state.
 */
#include "game/LevelKit.h"

#include "game/GameManager.h"
#include "game/SoundSetting.h"
#include "game/StepController.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"

namespace level_kit {

void report_step(engine::World& world, int step) { engine::instance_of<StepController>(world)->report_step(step); }

void StepController::register_as_step_controller() { engine::register_instance(*this); }

int pouch_number(engine::World& world) { return engine::instance_of<GameManager>(world)->PouchNumber; }

int level_number(engine::World& world) { return engine::instance_of<GameManager>(world)->LevelNumber; }

// Acts once, at the call, and only ever mutes: with sound on, the source is neither looked up nor
// changed.
void mute_if_sound_off(engine::Component& tool) {
  if (sound_setting::is_off(tool.world())) tool.object().require<fx::AudioSource>().set_mute(true);
}

}  // namespace level_kit
