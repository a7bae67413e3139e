/*
 * Sets the cover's alpha each frame from two running maxima, the drops laid and the share dried.
 * Because neither can fall, drops taken away or a bar that moves back never undo what was reached.
 */
#include "game/Dampness.h"

#include <algorithm>

#include "game/MyDragScript.h"
#include "platform/engine/object.h"

namespace {
// Drops are the group's grandchildren: each child is a spot, and only its direct children with the
// drop tag count.
int drops_in(const engine::GameObject& group) {
  int n = 0;
  for (const engine::GameObject* spot : group.children())
    for (const engine::GameObject* drop : spot->children()) n += drop->tag() == Dampness::kDropTag;
  return n;
}
}  // namespace

void Dampness::on_frame() {
  ui::Image* cover = Cover.get();
  if (!cover) return;
  // Once every spot has held its drop the count can grow no more.
  const engine::GameObject* water = Water.get();
  if (water && most_drops_ < static_cast<int>(water->children().size()))
    most_drops_ = std::max(most_drops_, drops_in(*water));
  dried_ = std::max(dried_, dryness());
  // With Darkest 0.3, 3 of 6 spots laid and the bar at half, the alpha is 0.3 * 0.5 * 0.5 = 0.075.
  cover->color.a = Darkest * wetness() * (1 - dried_);
}

float Dampness::wetness() const {
  const engine::GameObject* water = Water.get();
  const std::size_t spots = water ? water->children().size() : 0;
  // Without spots the wetness is 0, which also avoids a division by zero; the cap matters when a
  // spot holds several drops.
  return spots == 0 ? 0 : std::min(1.0f, static_cast<float>(most_drops_) / static_cast<float>(spots));
}

float Dampness::dryness() const {
  const engine::GameObject* drier = Drier.get();
  // A visible drier that has lost its MyDragScript counts as finished, whatever the bar reads.
  if (drier && drier->active_in_hierarchy() && !drier->get<MyDragScript>()) return 1;
  const ui::Slider* bar = Drying.get();
  return bar ? std::clamp(bar->value(), 0.0f, 1.0f) : 0;
}
