/*
 * Registers the keychain container so the step controller can reach it.
 */
#include "level1/EnableItem.h"

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

void EnableItem::on_created() { engine::register_instance(*this); }
