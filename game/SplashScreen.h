// The splash bar: fills in 5 s, asks for the app-open ad once the fill passes 0.8,
// then opens "MainMenu".
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"

class SplashScreen : public engine::Component {
 public:
  engine::Ref<ui::Image> fillBar;  // an image in filled mode
  bool oneTime = false;            // the app-open ad has been asked for
  bool single = false;             // "MainMenu" has been requested

  void on_started() override;
  void on_frame() override;
};
