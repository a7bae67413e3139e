// The small badge on the menu's "My pouches" button: how many pouches the album
// holds; hidden while it holds none.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

class AlbumCount : public engine::Component {
 public:
  engine::ObjectRef Badge;
  engine::Ref<ui::Text> Number;

  void on_enabled() override { Show(); }
  // The album changes while the menu stands (a pouch removed).
  void on_frame() override { Show(); }

 private:
  void Show();
  int shown_revision_ = -1;
};
