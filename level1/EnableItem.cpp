#include "level1/EnableItem.h"

EnableItem::~EnableItem() {
  // Compared by id: while the world is torn down the handle cannot be resolved.
  if (Instance.world() == &world() && Instance.id() == id()) Instance = {};
}

void EnableItem::on_created() { Instance = self<EnableItem>(); }
