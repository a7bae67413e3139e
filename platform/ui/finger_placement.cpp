/*
 * Reads the finger position from the input of the canvas's own world at each call and keeps no
 * state, so a follower must call again to keep up.
 */
#include "platform/ui/finger_placement.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace ui {

engine::Vec3 finger_on_canvas_plane(const Canvas& canvas) {
  return canvas.canvas_to_world(canvas.screen_to_canvas(canvas.world().input().finger_position()));
}

void jump_to_finger(engine::GameObject& object, const Canvas& canvas) {
  const engine::Vec3 point = finger_on_canvas_plane(canvas);
  object.set_world_position({point.x, point.y, object.world_position().z});
}

}  // namespace ui
