#include "platform/ui/pointer_input.h"

#include <algorithm>
#include <string>

#include "platform/engine/hook_delivery.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace ui {

using engine::EventKind;
using engine::GameObject;
using engine::ObjectRef;
using engine::PointerEvent;
using engine::Vec2;

namespace {
ObjectRef ref_of(GameObject* object) { return object ? object->ref() : ObjectRef{}; }

// A component that is not live is passed over, so the event can go to a handler higher up.
bool answers(const engine::Component& c, unsigned kinds) { return c.is_live() && (c.handled_events() & kinds); }

// The nearest object at or above `from` with a live component answering one of `kinds`.
GameObject* nearest_handler(GameObject* from, unsigned kinds) {
  for (GameObject* o = from; o; o = o->parent())
    for (const engine::Component* c : o->components())
      if (answers(*c, kinds)) return o;
  return nullptr;
}

// An object counts as above itself, and a null `lower` gives false.
bool is_at_or_above(const GameObject* upper, const GameObject* lower) {
  for (const GameObject* o = lower; o; o = o->parent())
    if (o == upper) return true;
  return false;
}

const char* event_name(EventKind kind) {
  switch (kind) {
    case engine::kPress: return "press";
    case engine::kRelease: return "release";
    case engine::kFingerEnter: return "finger enter";
    case engine::kFingerExit: return "finger exit";
    case engine::kTap: return "tap";
    case engine::kDragStart: return "drag start";
    case engine::kDragMove: return "drag move";
    case engine::kDragEnd: return "drag end";
  }
  return "pointer event";
}

void deliver(engine::Component& c, EventKind kind, const PointerEvent& e) {
  switch (kind) {
    case engine::kPress: c.on_press(e); break;
    case engine::kRelease: c.on_release(e); break;
    case engine::kFingerEnter: c.on_finger_enter(e); break;
    case engine::kFingerExit: c.on_finger_exit(e); break;
    case engine::kTap: c.on_tap(e); break;
    case engine::kDragStart: c.on_drag_start(e); break;
    case engine::kDragMove: c.on_drag_move(e); break;
    case engine::kDragEnd: c.on_drag_end(e); break;
  }
}

const char* action_name(engine::FingerAction action) {
  switch (action) {
    case engine::FingerAction::down: return "down";
    case engine::FingerAction::move: return "move";
    case engine::FingerAction::up: return "up";
  }
  return "?";
}
}  // namespace

PointerInput::PointerInput(engine::World& world)
    : world_(world), graphic_order_(world.service<GraphicOrder>()) {}

void PointerInput::run() {
  world_.input().take_events_into(events_);
  for (const engine::FingerEvent& event : events_) handle(event);
}

void PointerInput::handle(const engine::FingerEvent& event) {
  trace(event);
  switch (event.action) {
    case engine::FingerAction::down: finger_down(event.screen); break;
    case engine::FingerAction::move: finger_move(event.screen); break;
    case engine::FingerAction::up: finger_up(event.screen); break;
  }
}

namespace {
bool takes_rays(const Graphic& graphic) { return graphic.raycast_target && group_blocks_raycasts(graphic.object()); }

// The button that a finger on `graphic` would click, when it takes clicks.
const Button* button_behind(Graphic& graphic) {
  GameObject* handler = nearest_handler(&graphic.object(), engine::kTap);
  const Button* button = handler ? handler->get<Button>() : nullptr;
  return button && button->accepts_clicks() ? button : nullptr;
}
}  // namespace

Graphic* PointerInput::raycast(Vec2 screen) {
  // Nothing below changes the world, so the list stays valid to the end.
  const std::vector<Graphic*>& graphics = graphic_order_.graphics();
  const auto on_top = std::find_if(graphics.rbegin(), graphics.rend(), [&](Graphic* g) {
    return takes_rays(*g) && g->hit_test(screen);
  });
  Graphic* hit = on_top == graphics.rend() ? nullptr : *on_top;
  constexpr unsigned kAnswers = engine::kPress | engine::kTap | engine::kDragStart | engine::kDragMove;
  if (hit && nearest_handler(&hit->object(), kAnswers)) return hit;
  // A finger that lands on nothing that answers it, beside a small button drawn
  // above what it landed on, is the button's: buttons reach at least their
  // least touch target, the nearest centre taking a finger between two.
  Graphic* nearest = hit;
  float nearest_distance = 0;
  for (auto it = graphics.rbegin(); it != on_top; ++it) {
    const Button* button = takes_rays(**it) ? button_behind(**it) : nullptr;
    const std::optional<Rect> area = button ? button->touch_area() : std::nullopt;
    if (!area || !area->contains(screen)) continue;
    const float distance = (area->center() - screen).length();
    if (nearest == hit || distance < nearest_distance) {
      nearest = *it;
      nearest_distance = distance;
    }
  }
  return nearest;
}

void PointerInput::finger_down(Vec2 screen) {
  // A lift that never came ends the old touch where it was last seen.
  if (gesture_.down) finger_up(gesture_.last_point);
  world_.input().set_finger(true, screen);
  const ObjectRef hit = hit_object(screen);
  GameObject* press_handler = nearest_handler(hit.get(), engine::kPress);
  // A fresh gesture has nothing under the finger, so move_over below can report an enter for the
  // element just hit.
  gesture_ = Gesture{};
  gesture_.down = true;
  gesture_.press_point = screen;
  gesture_.last_point = screen;
  // Without a press handler the hit object itself is remembered, so finger_up can still find a
  // release handler from there.
  gesture_.pressed = press_handler ? press_handler->ref() : hit;
  // Tap and drag targets are fixed at the down: a drag keeps going to the same object after the
  // finger has left it.
  gesture_.tap_target = ref_of(nearest_handler(hit.get(), engine::kTap));
  gesture_.drag_target = ref_of(nearest_handler(hit.get(), engine::kDragStart | engine::kDragMove));
  // Must follow the setting of gesture_.pressed, which event_at puts into the event.
  const PointerEvent event = event_at(screen, {});
  move_over(hit, event);
  send(ref_of(press_handler), engine::kPress, event);
}

void PointerInput::finger_move(Vec2 screen) {
  // The finger exists only while pressed: a hovering mouse moves nothing.
  if (!gesture_.down) return;
  world_.input().set_finger(true, screen);
  slide_to(screen, hit_object(screen));
}

void PointerInput::finger_up(Vec2 screen) {
  if (!gesture_.down) return;
  const ObjectRef hit = hit_object(screen);
  // The lift may be away from the last point, so that last stretch is handled as a move first. It
  // can still start a drag, which then cancels the tap.
  slide_to(screen, hit);
  // Set before the release, tap and drag end go out, so their handlers run with the finger already
  // up.
  world_.input().set_finger(false, screen);
  const PointerEvent event = event_at(screen, {});
  send(ref_of(nearest_handler(gesture_.pressed.get(), engine::kRelease)), engine::kRelease, event);
  finish_tap(hit, event);
  if (gesture_.dragging) send(gesture_.drag_target, engine::kDragEnd, event);
  move_over({}, event);
  // Cleared last, since the steps above still read the targets and the dragging flag.
  gesture_ = Gesture{};
}

void PointerInput::slide_to(Vec2 screen, const ObjectRef& hit) {
  const PointerEvent event = event_at(screen, screen - gesture_.last_point);
  move_over(hit, event);
  drag_step(event);
  gesture_.last_point = screen;
}

void PointerInput::move_over(const ObjectRef& hit, const PointerEvent& event) {
  GameObject* before = gesture_.over.get();
  GameObject* now = hit.get();
  // Two nulls are equal as well, so sliding over empty space sends nothing.
  if (before == now) return;
  gesture_.over = hit;
  // Moving between parts of one element (its picture and its label) neither
  // leaves nor enters it.
  GameObject* left = nearest_handler(before, engine::kFingerExit);
  GameObject* entered = nearest_handler(now, engine::kFingerEnter);
  // Both targets are settled as handles before anything is sent, because the exit handler may
  // change the tree that these raw pointers lead into.
  const ObjectRef exit_target = left && !is_at_or_above(left, now) ? left->ref() : ObjectRef{};
  const ObjectRef enter_target = entered && !is_at_or_above(entered, before) ? entered->ref() : ObjectRef{};
  send(exit_target, engine::kFingerExit, event);
  send(enter_target, engine::kFingerEnter, event);
}

void PointerInput::drag_step(const PointerEvent& event) {
  if (gesture_.dragging) {
    // A lift at the last point has a zero delta and sends no drag move.
    if (event.delta != Vec2{}) send(gesture_.drag_target, engine::kDragMove, event);
    return;
  }
  // Measured from the press point, not from the previous event: small steps in one direction add
  // up to a drag, while trembling around one spot does not.
  if ((event.position - gesture_.press_point).length() < kDragThreshold) return;
  // Set even when nothing answers drags, so a long slide that ends on the same button still
  // cancels its tap.
  gesture_.dragging = true;
  // The first step carries everything since the press, so the movement below the
  // threshold is not lost and a dragged element stays under the finger.
  PointerEvent first = event;
  // With a press at x = 100, a last event at 109 and this one at 112, the delta is 12 rather than
  // 3.
  first.delta = event.position - gesture_.press_point;
  send(gesture_.drag_target, engine::kDragStart, first);
  send(gesture_.drag_target, engine::kDragMove, first);
}

void PointerInput::finish_tap(const ObjectRef& hit, const PointerEvent& event) {
  // A drag cancels the tap; so does lifting the finger off the element it went down on.
  GameObject* target = gesture_.tap_target.get();
  // Handlers are compared, not the objects hit: going down on a button's picture and lifting on
  // its label still taps, as both lead up to the button.
  if (gesture_.dragging || !target || nearest_handler(hit.get(), engine::kTap) != target) return;
  send(gesture_.tap_target, engine::kTap, event);
}

void PointerInput::send(const ObjectRef& target, EventKind kind, const PointerEvent& event) {
  engine::deliver_hook(
      world_, target, event_name(kind), [kind](const engine::Component& c) { return answers(c, kind); },
      [&](engine::Component& c) { deliver(c, kind, event); });
}

ObjectRef PointerInput::hit_object(Vec2 screen) {
  Graphic* graphic = raycast(screen);
  return graphic ? graphic->object().ref() : ObjectRef{};
}

PointerEvent PointerInput::event_at(Vec2 screen, Vec2 delta) const {
  return {screen, delta, gesture_.pressed};
}

void PointerInput::trace(const engine::FingerEvent& event) {
  // Checked first so that a drag without a trace listener builds no fields.
  if (!world_.trace().has_listeners()) return;
  world_.trace().publish("input", {{"type", std::string(action_name(event.action))},
                                   {"x", static_cast<double>(event.screen.x)},
                                   {"y", static_cast<double>(event.screen.y)}});
}

}  // namespace ui
