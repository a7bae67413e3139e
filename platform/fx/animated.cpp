/*
 * Enters each animated part into its world's animation service at creation.
 */
#include "platform/fx/animated.h"

#include "platform/engine/world.h"
#include "platform/fx/animation_service.h"

namespace fx {

void Animated::on_created() { world().service<AnimationService>().join(*this); }

}  // namespace fx
