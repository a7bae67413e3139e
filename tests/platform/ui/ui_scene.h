// Tiny UI scenes for the UI tests: a canvas, rectangles with images, a finger
// that goes through the frame's input step, and a component that notes the
// finger events it is sent.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace ui_scene {

using engine::GameObject;
using engine::Vec2;

inline ui::Canvas& canvas(testing_support::Harness& h, const std::string& name = "Canvas") {
  return h.object(name).add<ui::Canvas>();
}

// A rectangle at `anchored` (canvas units, centre anchor and pivot) with an image.
inline GameObject& element(testing_support::Harness& h, GameObject& parent, const std::string& name,
                           Vec2 anchored, Vec2 size = {100, 100}) {
  GameObject& o = h.object(name, &parent);
  auto& rect = o.add<ui::RectTransform>();
  rect.size = size;
  rect.set_anchored_position(anchored);
  o.add<ui::Image>();
  return o;
}

inline Vec2 centre_on_screen(const GameObject& o) { return o.get<ui::RectTransform>()->screen_rect().center(); }

// Each call queues one finger event and steps one frame, as a front end would.
struct Finger {
  testing_support::Harness& h;
  void down(Vec2 p) { send(engine::FingerAction::down, p); }
  void move(Vec2 p) { send(engine::FingerAction::move, p); }
  void up(Vec2 p) { send(engine::FingerAction::up, p); }
  void tap(Vec2 p) {
    down(p);
    up(p);
  }
  void send(engine::FingerAction action, Vec2 p) {
    h.world.input().push({action, p});
    h.step();
  }
};

// Notes "label:event" for each finger event of the kinds it answers.
struct Listener : engine::Component {
  Listener(std::vector<std::string>* journal_, std::string label_, unsigned kinds_)
      : journal(journal_), label(std::move(label_)), kinds(kinds_) {}
  std::vector<std::string>* journal;
  std::string label;
  unsigned kinds;
  std::vector<engine::PointerEvent> seen;

  unsigned handled_events() const override { return kinds; }
  void note(const char* what, const engine::PointerEvent& e) {
    journal->push_back(label + ":" + what);
    seen.push_back(e);
  }
  void on_press(const engine::PointerEvent& e) override { note("press", e); }
  void on_release(const engine::PointerEvent& e) override { note("release", e); }
  void on_finger_enter(const engine::PointerEvent& e) override { note("enter", e); }
  void on_finger_exit(const engine::PointerEvent& e) override { note("exit", e); }
  void on_tap(const engine::PointerEvent& e) override { note("tap", e); }
  void on_drag_start(const engine::PointerEvent& e) override { note("drag start", e); }
  void on_drag_move(const engine::PointerEvent& e) override { note("drag move", e); }
  void on_drag_end(const engine::PointerEvent& e) override { note("drag end", e); }
};

constexpr unsigned kAllFingerEvents = engine::kPress | engine::kRelease | engine::kFingerEnter |
                                      engine::kFingerExit | engine::kTap | engine::kDragStart |
                                      engine::kDragMove | engine::kDragEnd;

}  // namespace ui_scene
