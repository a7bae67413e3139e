/*
 * Acts on contact with the object named KeyChainDefault and passes on to the Press created last,
 * which picks up trigger in its on_frame.
 */
#include "level1/KeyChain.h"

#include "level1/AttachedItem.h"
#include "level1/Press.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {
constexpr std::size_t kSpotHint = 14;
}

void KeyChain::on_contact_begin(const engine::Contact& contact) {
  engine::GameObject& spot = *contact.other;
  if (spot.name() != "KeyChainDefault") return;
  level1::land_on_spot(spot, kSpotHint, *Progress);
  engine::instance_of<Press>(world())->trigger = true;
  Tick->set_active(true);
}
