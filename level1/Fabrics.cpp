/*
 * Reads the design and pouch shape once at start and keeps both for the later re-skin.
 * ChangePouchFabric() therefore relies on on_started() having run, since both indices are 0 until
 * then.
 */
#include "level1/Fabrics.h"

#include "game/LevelKit.h"
#include "platform/engine/checked.h"
#include "platform/engine/instance.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

void Fabrics::on_created() { engine::register_instance(*this); }

// The cutting line (children 1 and 2) stays hidden until the cutter comes.
void Fabrics::on_started() {
  object().child(1).set_active(false);
  object().child(2).set_active(false);
  Current_Fabric_Design = level_kit::level_number(world());
  Current_Case = level_kit::pouch_number(world());
  Cutting_Fabric->sprite = engine::content_at(Cutting_Fabrics, Current_Fabric_Design, "Cutting_Fabrics");
  Drag_Fabric->sprite = engine::content_at(Cutting_Fabrics, Current_Fabric_Design, "Cutting_Fabrics");
}

void Fabrics::ChangePouchFabric() {
  // With pouch 1 and design 3, Pouch[1] gets allCases[1]._sprites[3].
  const Case& finished = engine::content_at(allCases, Current_Case, "allCases");
  engine::content_at(Pouch, Current_Case, "Pouch")->sprite =
      engine::content_at(finished._sprites, Current_Fabric_Design, "_sprites");
  object().set_active(false);
}
