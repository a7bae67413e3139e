/*
 * Plays the landing of an item by reaching the hints through their position relative to the spot,
 * so the child order in the scene must match the indexes used here.
 */
#include "level1/AttachedItem.h"

#include "game/SoundManager.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/fx/colours.h"
#include "platform/fx/play_tween.h"
#include "platform/ui/image.h"

namespace level1 {

void land_on_spot(engine::GameObject& spot, std::size_t hint, engine::GameObject& progress) {
  engine::instance_of<SoundManager>(spot.world())->PlaySound(7);
  engine::GameObject& parent = spot.require_parent();
  // `hint` counts among the grandparent's children; the second hint is child 1 of the spot's own
  // parent.
  parent.require_parent().child(hint).set_active(false);
  parent.child(1).set_active(false);
  spot.require<ui::Image>().color = fx::white(1);
  progress.set_active(true);
  fx::play_tween(progress.child(0), "Open");
  fx::play_tween(progress.child(1), "Open");
}

}  // namespace level1
