// Where the finger is in the world, seen on a canvas's plane: tools that follow
// the finger are placed at that point rather than dragged by its movements, so
// they stay under it whatever the canvas's scale.
#pragma once

#include "platform/engine/math.h"

namespace engine {
class GameObject;
}

namespace ui {

class Canvas;

// The world point under the finger on the plane of `canvas`: the finger's screen
// point, taken onto the canvas and from there into the world.
engine::Vec3 finger_on_canvas_plane(const Canvas& canvas);
// Puts `object` under the finger: the point under it on the plane of `canvas`
// gives the object its world x and y; it keeps its own world z, so it stays in
// front of or behind what it was before.
void jump_to_finger(engine::GameObject& object, const Canvas& canvas);

}  // namespace ui
