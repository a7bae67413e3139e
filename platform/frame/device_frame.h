// The frame the desktop shows, on the whole device screen: the world's drawing
// (frame::walk_world) moved into the game's area (game_area.h), the bars around
// the area in their quiet colour, then the ad networks' screens over everything.
// Both of the SDL front end's players, the window and the off-screen renderer,
// show this one.
#pragma once

#include "platform/engine/world.h"
#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"

namespace frame {

// `out` made the frame the device shows now.
void device_frame(engine::World& world, const frame::ArtAspect& art_aspect, frame::Frame& out);

}  // namespace frame
