// The towel of Level 2: each contact with a water drop fades it; a faded drop goes
// with its spot and takes a tenth of the dust overlay with it. After ten drops the
// towel and the towel page close, an interstitial is asked for and the brushing
// step is due.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

class Level2Towel : public engine::Component {
 public:
  engine::ObjectRef BottomBar;          // the bottom bar, closed with the towel
  std::vector<engine::ObjectRef> Dust;  // by pouch: the dust overlay, an image
  fx::AudioClip Clip;                   // the wiping sound
  engine::ObjectRef Tick;               // shown when the towelling is done
  std::int32_t i = 0;                   // drops removed

  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 private:
  engine::GameObject& dust() const;
  void wipe(engine::GameObject& drop);
};
