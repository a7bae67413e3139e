// The drag behaviour every movable tool and piece carries: the element follows the
// finger one to one in canvas units, and by its options snaps its pivot under the
// finger on press, stays inside a rectangle, mirrors its picture when it crosses a
// vertical line, and goes back to where it started on release, at once or in a
// one-second glide. Disabling the behaviour pins the element.
#pragma once

#include "game/DragOptions.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/math.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

class MyDragScript : public engine::Component {
 public:
  GrabPoint GrabArea = GrabPoint::AnyWhere;
  RotatePoint Rotate = RotatePoint::No;
  Movement MovetoStart = Movement::Smooth;
  Clamping ClampType = Clamping::Clamp;
  OnUpPosition Position = OnUpPosition::CurrentPosition;
  PositionType Type = PositionType::Position;
  float RotateX = 0;                         // local x of the mirror line
  engine::ObjectRef RotateObj;               // the picture that is mirrored
  float X1 = 0, X2 = 0;                      // x limits when clamping
  float Y1 = 0, Y2 = 0;                      // y limits when clamping
  float Z = 0;                               // z written by each clamp step
  engine::Ref<ui::Canvas> canvas;            // the canvas holding the element
  engine::Ref<ui::RectTransform> RT;         // found at creation
  engine::Ref<ui::CanvasGroup> canvasgroup;  // found at creation
  engine::Vec3 StartPosition;                // world position at creation
  engine::Vec3 LocalPosition;                // local position at creation

  void on_created() override;

  unsigned handled_events() const override {
    return engine::kPress | engine::kRelease | engine::kDragStart | engine::kDragMove | engine::kDragEnd;
  }
  void on_press(const engine::PointerEvent& event) override;
  void on_drag_start(const engine::PointerEvent& event) override;
  void on_drag_move(const engine::PointerEvent& event) override;
  void on_drag_end(const engine::PointerEvent& event) override;
  void on_release(const engine::PointerEvent& event) override;

 private:
  void clamp();
  void mirror_at_line();
  void return_to_start();
};
