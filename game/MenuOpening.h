// Opens the main menu on the panel that fits where the player comes from: the
// pouch choice when Level 1's end asked for the menu (SceneSelection 1), so that a
// pouch choice goes on to Level 2, and the start panel otherwise.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class MenuOpening : public engine::Component {
 public:
  engine::ObjectRef StartPanel;
  engine::ObjectRef AfterLevel1Panel;

  void on_created() override;
};
