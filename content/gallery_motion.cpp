/*
 * Works out each pose afresh from the game time, so no error builds up between frames and a
 * missing target is just skipped.
 */
#include "content/gallery_motion.h"

#include <cmath>
#include <numbers>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace content {

void GalleryMotion::on_frame() {
  const double t = world().time().game_time;
  const double turn = 2 * std::numbers::pi;
  // A cosine turned over: 0 at 0 s, 1 at 2 s and 0 again at 4 s, slowing at both ends.
  if (ui::Slider* s = bar.get()) s->set_value(static_cast<float>(0.5 - 0.5 * std::cos(turn * t / kBarPeriod)));
  // Grows evenly, then drops from full to empty: at 4 s the remainder is 1, a third of the ring.
  if (ui::Image* r = ring.get()) r->set_fill_amount(static_cast<float>(std::fmod(t, kRingPeriod) / kRingPeriod));
  if (engine::GameObject* o = swaying.get())
    o->set_local_euler({0, 0, kSwayDegrees * static_cast<float>(std::sin(turn * t / kBarPeriod))});
}

}  // namespace content
