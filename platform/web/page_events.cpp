/*
 * Turns the input the page has queued into finger events, hover points and the back flag for one
 * frame. take copies the events in batches through batch_ and hands each to deliver in order, and
 * deliver passes the three touch kinds on to finger.
 */
#include "platform/web/page_events.h"

#include <emscripten.h>

#include "platform/frame/game_area.h"

namespace web {

namespace {

// What input.js's queue holds: three numbers an event, its kind and its point.
enum Kind { kDown = 0, kMove = 1, kUp = 2, kHover = 3, kHoverGone = 4, kBack = 5 };

EM_JS(int, take_queued_page_events, (float* into, int capacity), {
  if (typeof AtelierInput === "undefined") return 0;
  return AtelierInput.take(HEAPF32, into, capacity);
});

EM_JS(int, page_is_hidden, (), { return document.hidden ? 1 : 0; });

}  // namespace

frame::WindowEvents PageEvents::take(engine::World& world) {
  frame::WindowEvents out;
  int taken = 0;
  // A full batch may have left more in the queue, so the page is asked again: 300 waiting events
  // come as 256 and then 44, which ends the loop.
  do {
    taken = take_queued_page_events(batch_.data(), kBatch);
    for (int i = 0; i < taken; ++i) {
      const float* event = batch_.data() + 3 * i;
      deliver(world, static_cast<int>(event[0]), {event[1], event[2]}, out);
    }
  } while (taken == kBatch);
  return out;
}

void PageEvents::deliver(engine::World& world, int kind, engine::Vec2 point, frame::WindowEvents& out) {
  switch (kind) {
    case kDown: finger(world, engine::FingerAction::down, point); break;
    case kMove: finger(world, engine::FingerAction::move, point); break;
    case kUp: finger(world, engine::FingerAction::up, point); break;
    // Hover points become game coordinates here, while finger points go on in canvas pixels.
    case kHover: world.input().set_hover(frame::device_to_game(world, point)); break;
    case kHoverGone: world.input().set_hover(std::nullopt); break;
    case kBack: out.back = true; break;
    default: break;
  }
}

void PageEvents::finger(engine::World& world, engine::FingerAction action, engine::Vec2 point) {
  const engine::FingerEvent event{action, point};
  if (!ad_input_.take(world, event)) gate_.pass(world, event);
  // While the finger is down it is the finger, not a hover.
  world.input().set_hover(std::nullopt);
}

bool page_hidden() { return page_is_hidden() != 0; }

}  // namespace web
