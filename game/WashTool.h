// The water pump both levels wash the pouch with: ten water spots come into view
// one after another, each one the pump touches gets a water drop, and after the
// tenth the pump leaves and the level's next step is due.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

namespace level_kit {

// What the scene gives the pump.
struct WashParts {
  engine::ObjectRef Drop;                // the water drop template: an image tagged "WaterDrop" with a collider
  std::vector<engine::ObjectRef> Water;  // by pouch: ten spots named "Water", each with a box collider and a marker
  engine::ObjectRef Tick;                // shown when the washing is done
};

class WashTool : public engine::Component, public WashParts {
 public:
  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 protected:
  // `step_when_washed`: the step the level's controller is told is due once the pump has gone.
  explicit WashTool(std::int32_t step_when_washed) : step_when_washed_(step_when_washed) {}
  // The level's clip, played once at each spot.
  virtual const fx::AudioClip& spot_clip() const = 0;

  std::int32_t i = 0;  // spots done

 private:
  engine::GameObject& spots() const;
  void place_drop(engine::GameObject& spot);

  std::int32_t step_when_washed_;
};

}  // namespace level_kit
