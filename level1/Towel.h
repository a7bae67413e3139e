// The towel of step 1: each contact with a water drop fades it; a faded drop goes
// with its spot and takes a tenth of the dirt overlay with it; after ten drops the
// towelling step is done. While the towel is out, the towel bar offers pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

class Towel : public engine::Component {
 public:
  engine::ObjectRef BottomBar;          // the towel choice bar
  std::vector<engine::ObjectRef> Dust;  // the dirt overlay (an image) of each pouch shape
  fx::AudioClip Clip;                   // the wiping sound
  engine::ObjectRef Tick;

  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 private:
  engine::GameObject& dust() const;
  void wipe(engine::GameObject& drop);

  std::int32_t i = 0;  // drops removed
};
