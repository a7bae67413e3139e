// The drier both levels dry the pouch with, shown when the brushing is done: held
// down it blows air, lights up, sounds and fills its progress bar at 0.1 a second;
// released, it rests and the bar keeps what it has. A full bar asks for an
// interstitial and, a second later, ends drying: the drier is fixed in place and
// the level's next step is due.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

namespace level_kit {

// What the scene gives the drier.
struct DrierParts {
  engine::Ref<fx::ParticleSystem> Air;  // the air stream
  engine::Ref<ui::Image> Circle;        // a light of the drier
  engine::Ref<ui::Image> Line;          // its second light
  engine::ObjectRef Button;             // the push button, tweens "Open" and "Close"
  std::vector<ui::Sprite> OnLight;      // [0] for Circle, [1] for Line, while blowing
  std::vector<ui::Sprite> OffLight;     // [0] for Circle, [1] for Line, at rest
  engine::ObjectRef ProgressInfo;       // the progress display; its child 0 has the slider
};

class DrierTool : public engine::Component, public DrierParts {
 public:
  void on_started() override;
  void on_frame() override;

  unsigned handled_events() const override { return engine::kPress | engine::kRelease; }
  void on_press(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;

  void Done();
  engine::Routine ProgressDone();

 protected:
  // `step_when_dry`: the step the level's controller is told is due once drying has ended.
  explicit DrierTool(std::int32_t step_when_dry) : step_when_dry_(step_when_dry) {}
  // Fixes the drier in place and reports the step, the first time only: a level may
  // end drying by other means too, and after that a full bar neither asks for an
  // interstitial nor reports.
  void end_drying();
  // What a level adds once the drier is fixed in place.
  virtual void on_fixed_in_place() {}

  bool Pressed = false;
  engine::Ref<ui::Slider> Slide;  // found on child 0 of ProgressInfo when first enabled
  bool done = true;               // the completion routine has not been started yet

 private:
  void show_lights(const std::vector<ui::Sprite>& lights);

  std::int32_t step_when_dry_;
  bool dried_ = false;  // drying has ended and the step is reported
};

}  // namespace level_kit
