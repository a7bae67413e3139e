// The towel both levels dry the pouch with: each contact with a water drop fades
// it; a faded drop goes with its spot and takes a tenth of the towel's share of the
// dirt overlay with it; after ten drops the towel and its bar close and the
// level's next step is due.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/audio_clip.h"

namespace level_kit {

// What the scene gives the towel.
struct TowelParts {
  engine::ObjectRef BottomBar;          // the bar that closes with the towel
  std::vector<engine::ObjectRef> Dust;  // by pouch: the dirt overlay, an image
  fx::AudioClip Clip;                   // the wiping sound
  engine::ObjectRef Tick;               // shown when the towelling is done
  // How much of the dirt overlay the towel takes over its ten drops; a level
  // whose brush scrubs off the rest leaves it on the pouch.
  float DirtTaken = 1;
};

class TowelTool : public engine::Component, public TowelParts {
 public:
  void on_started() override;
  void on_contact_begin(const engine::Contact& contact) override;

  engine::Routine EnableImage();

 protected:
  // `step_when_dry`: the step the level's controller is told is due once the towel has gone.
  explicit TowelTool(std::int32_t step_when_dry) : step_when_dry_(step_when_dry) {}
  // What a level adds: when the towel is first out, and once its step is reported.
  virtual void on_towel_out() {}
  virtual void on_step_reported() {}

  std::int32_t i = 0;  // drops removed

 private:
  engine::GameObject& dust() const;
  void wipe(engine::GameObject& drop);
  void leave_the_rest_of_the_dirt();

  std::int32_t step_when_dry_;
};

}  // namespace level_kit
