/*
 * Plays numbered cues and applies one mute setting to two audio sources. on_created settles which
 * manager stays, on_started applies the stored setting, and later changes go through SoundOff,
 * which keeps preference and sources in step.
 */
#include "game/SoundManager.h"

#include "game/SoundSetting.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/audio_source.h"

void SoundManager::on_created() {
  engine::keep_first_instance(*this);
}

// Passing the stored value back through SoundOff brings both sources in line with it; the
// preference is rewritten with the same meaning.
void SoundManager::on_started() { SoundOff(sound_setting::is_off(world())); }

void SoundManager::PlaySound(int i) {
  const fx::AudioClip& clip = engine::content_at(SoundClips, i, "SoundClips");
  // The setting is not consulted here: the muted source is what silences a cue, and the trace
  // event is published either way.
  cue_source().play_once(clip);
  world().trace().publish("sound", {{"cue", std::int64_t{i}}});
}

void SoundManager::SoundOff(bool val) {
  world().log().info(val ? "True" : "False");
  world().preferences().set_int(sound_setting::kKey, val ? sound_setting::kOff : sound_setting::kOn);
  world().preferences().save();
  cue_source().set_mute(val);
  second_source().set_mute(val);
}

fx::AudioSource& SoundManager::cue_source() const {
  auto* source = object().get<fx::AudioSource>();
  if (!source) throw std::logic_error("the sound manager's object has no audio source");
  return *source;
}

// Depends on child order: the object at index 0 must carry the source, or SoundOff throws after it
// has saved the setting.
fx::AudioSource& SoundManager::second_source() const {
  auto* source = object().child(0).get<fx::AudioSource>();
  if (!source) throw std::logic_error("the sound manager's first child has no audio source");
  return *source;
}
