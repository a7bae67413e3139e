#include "level1/EnableItem.h"

EnableItem::~EnableItem() {
  release_instance(Instance);
}

void EnableItem::on_created() { Instance = self<EnableItem>(); }
