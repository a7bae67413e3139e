/*
 * Acts on contact with the object named StickerDefault, and destroys its own object last, after
 * the steps that use this component's Progress and Tick.
 */
#include "level1/Sticker.h"

#include "level1/AttachedItem.h"
#include "level1/Press.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
constexpr std::size_t kSpotHint = 10;
}

void Sticker::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& spot = *contact.other;
  if (spot.name() != "StickerDefault") return;
  level1::land_on_spot(spot, kSpotHint, *Progress);
  Tick->set_active(true);
  engine::instance_of<Press>(world())->trigger = true;
  world().destroy(object());
}
