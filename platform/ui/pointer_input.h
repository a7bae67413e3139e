// The finger as the UI sees it. At the input step of every frame it takes the
// queued finger events, finds the topmost raycast target under the finger and
// sends press, release, enter, exit, tap and drag events to the nearest objects
// at or above it whose components answer them.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/input.h"
#include "platform/engine/service.h"
#include "platform/ui/draw_order.h"

namespace engine {
class World;
}

namespace ui {

class Graphic;

class PointerInput : public engine::Service {
 public:
  // A drag begins once the finger is this many screen pixels from where it went down.
  static constexpr float kDragThreshold = 5;

  explicit PointerInput(engine::World& world);

  static constexpr engine::Stage kStage = engine::Stage::input;
  void run() override;
  // Dispatches one finger event now; the frame feeds its queued events through here.
  void handle(const engine::FingerEvent& event);
  // The topmost raycast target under a screen point, or null; a point on
  // nothing that answers a finger, within a button's least touch target
  // (Button::touch_area), gives that button's graphic.
  Graphic* raycast(engine::Vec2 screen);

  bool finger_down() const { return gesture_.down; }
  bool dragging() const { return gesture_.dragging; }
  // The object of the graphic under the finger while it is down.
  engine::ObjectRef finger_over() const { return gesture_.over; }

 private:
  // One touch, from finger down to finger up.
  struct Gesture {
    bool down = false;
    bool dragging = false;
    engine::Vec2 press_point;
    engine::Vec2 last_point;
    engine::ObjectRef over;         // the object of the graphic under the finger
    engine::ObjectRef pressed;      // the object that took the press, else the one hit
    engine::ObjectRef tap_target;   // the tap handler found from the press
    engine::ObjectRef drag_target;  // the drag handler found from the press
  };

  void finger_down(engine::Vec2 screen);
  void finger_move(engine::Vec2 screen);
  void finger_up(engine::Vec2 screen);
  void slide_to(engine::Vec2 screen, const engine::ObjectRef& hit);
  void move_over(const engine::ObjectRef& hit, const engine::PointerEvent& event);
  void drag_step(const engine::PointerEvent& event);
  void finish_tap(const engine::ObjectRef& hit, const engine::PointerEvent& event);
  void send(const engine::ObjectRef& target, engine::EventKind kind, const engine::PointerEvent& event);
  engine::ObjectRef hit_object(engine::Vec2 screen);
  engine::PointerEvent event_at(engine::Vec2 screen, engine::Vec2 delta) const;
  void trace(const engine::FingerEvent& event);

  engine::World& world_;
  GraphicOrder& graphic_order_;
  std::vector<engine::FingerEvent> events_;
  Gesture gesture_;
};

}  // namespace ui
