#include "level1/EnableItem.h"

#include "platform/engine/world.h"

void EnableItem::on_created() { Instance(world()) = self<EnableItem>(); }
