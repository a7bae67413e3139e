// The water pump of step 0: ten water spots come into view one after another,
// and each one the pump touches gets a water drop; after the tenth the washing
// step is done.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

class Cleaner : public engine::Component {
 public:
  engine::ObjectRef Drop;                // the water drop template: an image tagged "WaterDrop" with a collider
  std::vector<engine::ObjectRef> Water;  // by pouch shape: the ten spots named "Water"
  engine::ObjectRef Tick;
  fx::AudioClip Clip;                    // played once at each spot

  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 private:
  engine::GameObject& spots() const;
  void place_drop(engine::GameObject& spot);

  std::int32_t i = 0;  // spots done
};
