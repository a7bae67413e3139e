// What the splash screen asks of the app-open ad manager: the manager registered in
// the world and its show request. The manager derives from this and registers
// itself in `engine::instance_of<AppOpenRequest>(world)`; until one exists the
// splash screen's request is skipped.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/registry.h"

class AppOpenRequest : public engine::Component {
 public:

  virtual void ShowAdIfAvailable() = 0;
};
