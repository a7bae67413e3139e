/*
 * Registers the keychain container at creation for lookup through the world.
 */
#include "level1/EnableItem.h"

#include "platform/engine/world.h"

void EnableItem::on_created() { engine::instance_of<EnableItem>(world()) = self<EnableItem>(); }
