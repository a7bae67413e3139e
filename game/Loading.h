// The loading scene's driver: fills the progress bar and then opens the scene named
// in the game state record. Banner loading (`mine`) shows the medium banner while the
// bar fills in 5 s; quick loading fills it in about a second between two short waits.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"
#include "platform/engine/routine.h"
#include "platform/ui/slider.h"

class Loading : public engine::Component {
 public:
  // The driver created last.

  engine::Ref<ui::Slider> Progress;
  bool mine = false;     // true: banner loading, false: quick loading
  bool oneTime = false;  // the target scene has been requested

  void on_created() override;
  void on_started() override;
  void on_frame() override;

 private:
  engine::Routine LoadingScene();
  void open_target();
};
