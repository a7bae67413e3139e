/*
 * Registers the sticker container at creation for lookup through the world.
 */
#include "level1/EnableSticker.h"

#include "platform/engine/world.h"

void EnableSticker::on_created() { engine::instance_of<EnableSticker>(world()) = self<EnableSticker>(); }
