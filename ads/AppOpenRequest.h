// What the splash screen asks of the app-open ad manager: the class-wide registered
// manager and its show request. The manager derives from this and registers itself
// in `instance`; until one exists the splash screen's request is skipped.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class AppOpenRequest : public engine::Component {
 public:
  static inline engine::Ref<AppOpenRequest> instance;

  ~AppOpenRequest() override {
    release_instance(instance);
  }
  virtual void ShowAdIfAvailable() = 0;
};
