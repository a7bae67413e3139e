#include "game/SoundOnOff.h"

#include "game/SoundManager.h"
#include "game/SoundSetting.h"
#include "platform/engine/world.h"

void SoundOnOff::on_started() {
  // The first run only re-applies the stored setting and shows its picture.
  val = sound_setting::is_off(world());
  Sounds();
}

void SoundOnOff::Sounds() {
  engine::instance_of<SoundManager>(world())->SoundOff(val);
  if (val) {
    Sound->sprite = Button[1];
    val = false;
  } else {
    Sound->sprite = Button[0];
    val = true;
  }
}
