/*
 * Settles an item on its glued spot by walking the hierarchy around the spot, so it relies on the
 * order of the children there.
 */
#include "level1/AttachedItem.h"

#include "game/SoundManager.h"
#include "game/LevelKit.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace level1 {

using level_kit::component_on;
using level_kit::parent_of;
using level_kit::play_tween;
using level_kit::white;

void land_on_spot(engine::GameObject& spot, std::size_t hint, engine::GameObject& progress) {
  engine::instance_of<SoundManager>(spot.world())->PlaySound(7);
  engine::GameObject& parent = parent_of(spot);
  // Two hints go: child `hint` of the grandparent, then child 1 of the direct parent.
  parent_of(parent).child(hint).set_active(false);
  parent.child(1).set_active(false);
  component_on<ui::Image>(spot).color = white(1);
  progress.set_active(true);
  play_tween(progress.child(0), "Open");
  play_tween(progress.child(1), "Open");
}

}  // namespace level1
