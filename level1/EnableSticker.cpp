/*
 * Registers the sticker container so the step controller can reach it.
 */
#include "level1/EnableSticker.h"

#include "platform/engine/instance.h"
#include "platform/engine/world.h"

void EnableSticker::on_created() { engine::register_instance(*this); }
