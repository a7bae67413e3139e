#include "level1/EnableSticker.h"

EnableSticker::~EnableSticker() {
  // Compared by id: while the world is torn down the handle cannot be resolved.
  if (Instance.world() == &world() && Instance.id() == id()) Instance = {};
}

void EnableSticker::on_created() { Instance = self<EnableSticker>(); }
