// The water pump of Level 2's washing step: ten water spots come into view one
// after another on the pouch, and each one the pump touches gets a water drop;
// after the tenth the pump leaves and the towel step is due.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

class Level2Cleaner : public engine::Component {
 public:
  engine::ObjectRef Drop;                // the water drop template: an image tagged "WaterDrop" with a collider
  std::vector<engine::ObjectRef> Water;  // by pouch: ten spots named "Water", each with a box collider and a marker
  std::int32_t i = 0;                    // spots done
  engine::ObjectRef Tick;                // shown when the washing is done
  fx::AudioClip clip;                    // played once at each spot

  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 private:
  engine::GameObject& spots() const;
  void place_drop(engine::GameObject& spot);
};
