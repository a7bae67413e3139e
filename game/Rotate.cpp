/*
 * Keeps its own running angle, seeded from the object's local rotation, and writes it back every
 * frame.
 */
#include "game/Rotate.h"

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
constexpr double kDegreesPerSecond = 100;
}

void Rotate::on_created() { angle = object().local_euler(); }

void Rotate::on_frame() {
  // Scaled by frame time: a frame of 0.02 s adds 2 degrees.
  angle.y += static_cast<float>(world().time().delta * kDegreesPerSecond);
  object().set_local_euler(angle);
}
