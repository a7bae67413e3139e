// The frame the desktop shows: the world's drawing (frame::walk_world), then
// the ad networks' screens over it. Both of the SDL front end's players, the
// window and the off-screen renderer, show this one.
#pragma once

#include "platform/engine/world.h"
#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"

namespace desktop {

// `out` made the frame the world shows now.
void desktop_frame(engine::World& world, const frame::ArtAspect& art_aspect, frame::Frame& out);

}  // namespace desktop
