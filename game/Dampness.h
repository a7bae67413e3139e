// How wet the pouch looks: a dark cover over its body that deepens with each
// water drop the wash lays, stays while the towel works (the cloth is still
// damp), and lifts as the drier's bar fills, gone once drying is over.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

class Dampness : public engine::Component {
 public:
  static constexpr const char* kDropTag = "WaterDrop";

  engine::Ref<ui::Image> Cover;      // its alpha is the dampness
  engine::ObjectRef Water;           // the wash's water spots; each holds its drop once washed
  engine::Ref<ui::Slider> Drying;    // the drier's bar
  engine::ObjectRef Drier;           // drying is over when it can no longer be dragged
  float Darkest = 0.3f;              // the cover's alpha with every spot washed

  void on_frame() override;

 private:
  float wetness() const;
  float dryness() const;

  int most_drops_ = 0;  // the towel takes drops away, but the cloth stays damp
  float dried_ = 0;     // what the drier has dried stays dry
};
