// A column that closes up: its shown items stand one under the other from the
// top, so an item the level hides (a design without a keychain) leaves no hole.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace ui {

class ColumnLayout : public engine::Component {
 public:
  std::vector<engine::ObjectRef> items;  // in order, top first
  float top = 0;                         // the first item's y, in the column's units
  float spacing = 100;

  void on_frame() override;
};

}  // namespace ui
