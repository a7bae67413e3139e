#include "level1/EnableSticker.h"

#include "platform/engine/world.h"

void EnableSticker::on_created() { Instance(world()) = self<EnableSticker>(); }
