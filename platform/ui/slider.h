// A progress bar: a value from 0 to 1 shown by a fill image.
#pragma once

#include "platform/engine/handles.h"
#include "platform/ui/image.h"

namespace ui {

class Slider : public engine::Component {
 public:
  engine::Ref<Image> fill;  // filled horizontally by value
  float value() const { return value_; }
  void set_value(float v);  // clamped to 0..1

  void on_frame() override;

 private:
  float value_ = 0;
};

}  // namespace ui
