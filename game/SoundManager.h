// The sound manager that every part of the game calls to play a short cue by
// number, and the owner of the global sound on/off setting ("Volume", 1 = off).
// The first manager created lives for the whole run.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/fx/audio_clip.h"

namespace fx {
class AudioSource;
}

class SoundManager : public engine::Component {
 public:

  // The position of a clip is its cue number.
  std::vector<fx::AudioClip> SoundClips;

  void on_created() override;
  void on_started() override;

  // Plays cue `i` once on the cue source, over whatever that source is playing.
  void PlaySound(int i);
  // Stores the setting (true = off), saves at once and mutes or unmutes both sources.
  void SoundOff(bool val);

 private:
  // The cue source on the manager's own object, and the one on its first child.
  fx::AudioSource& cue_source() const;
  fx::AudioSource& second_source() const;
};
