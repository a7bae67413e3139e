// A scroll view: a viewport whose content rectangle moves with the finger's drag,
// kept inside the viewport's bounds.
#pragma once

#include "platform/engine/handles.h"
#include "platform/engine/component.h"

namespace ui {

class ScrollView : public engine::Component {
 public:
  engine::ObjectRef content;  // the moving child; it carries a RectTransform
  bool horizontal = true;
  bool vertical = false;

  unsigned handled_events() const override { return engine::kDragStart | engine::kDragMove | engine::kDragEnd; }
  void on_drag_move(const engine::PointerEvent& e) override;
};

}  // namespace ui
