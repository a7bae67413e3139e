// The spray: held down, it jumps under the finger, sounds, sprays particles and
// paints until the finger lifts, dragged or not.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/canvas.h"

class Supray : public engine::Component {
 public:
  engine::Ref<fx::ParticleSystem> Particle;  // the spray cloud
  engine::Ref<ui::Canvas> canvas;            // the canvas the spray lives in

  void on_created() override;
  void on_started() override;

  unsigned handled_events() const override { return engine::kPress | engine::kRelease; }
  void on_press(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;

  void Particles(bool val);
};
