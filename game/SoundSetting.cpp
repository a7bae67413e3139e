/*
 * Reads the stored setting; only the exact value kOff counts as off.
 */
#include "game/SoundSetting.h"

#include "platform/engine/world.h"

namespace sound_setting {
bool is_off(engine::World& world) { return world.preferences().get_int(kKey) == kOff; }
}  // namespace sound_setting
