// The gallery's button: each press is counted on its label, pops a burst of
// confetti and plays the click sound.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/fx/audio_source.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/text.h"

namespace content {

class GalleryCounter : public engine::Component {
 public:
  static constexpr int kConfetti = 40;

  engine::Ref<ui::Text> label;
  engine::Ref<fx::ParticleSystem> confetti;
  engine::Ref<fx::AudioSource> sound;
  fx::AudioClip click;
  int presses = 0;

  void celebrate();
  static std::string label_for(int presses);
};

}  // namespace content
