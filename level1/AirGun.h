// The drier of step 2, shown when the brushing is done: held down it blows air,
// lights up, sounds and fills its progress bar at 0.1 a second; released, it rests
// and the bar keeps what it has. A full bar asks for an interstitial and, a second
// later, ends drying: the drier is fixed in place and the glue step reported. The
// stopwatch beside the bar may end drying first; drying ends once either way.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class AirGun : public engine::Component {
 public:
  engine::Ref<fx::ParticleSystem> Air;  // the air stream
  engine::Ref<ui::Image> Circle;        // a light of the drier
  engine::Ref<ui::Image> Line;          // its second light
  engine::ObjectRef Button;             // the push button, tweens "Open" and "Close"
  std::vector<ui::Sprite> OnLight;      // [0] for Circle, [1] for Line, while blowing
  std::vector<ui::Sprite> OffLight;     // [0] for Circle, [1] for Line, at rest
  engine::ObjectRef ProgressInfo;       // the progress display; its child 0 has the slider
  engine::ObjectRef Tick;

  void on_started() override;
  void on_frame() override;

  unsigned handled_events() const override { return engine::kPress | engine::kRelease; }
  void on_press(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;

  void Done();
  engine::Routine ProgressDone();
  // Fixes the drier in place, shows its tick and reports the glue step, the first
  // time only; after that a full bar neither asks for an interstitial nor reports.
  void EndDrying();

 private:
  void show_lights(const std::vector<ui::Sprite>& lights);

  bool Pressed = false;
  engine::Ref<ui::Slider> Slide;  // found on child 0 of ProgressInfo
  bool done = true;               // the completion routine has not been started yet
  bool dried = false;             // drying has ended and the glue step is reported
};
