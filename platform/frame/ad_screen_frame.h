// What the ad networks put on the phone's screen, as frame data over the game's:
// the shown banners as marked test banners at their anchors (placed so that none
// covers another, ad_screen_layout.h), then a shown
// full-screen ad as a marked test ad (network, format, countdown, close button
// once it may close) or the consent form as a dialog. Layout and colours:
// ad_screen_layout.h.
#pragma once

#include "platform/engine/world.h"
#include "platform/frame/frame.h"

namespace frame {

// Adds what the ad networks show now to `out`, over what it holds, for a screen of out's size.
void add_ad_screens(engine::World& world, frame::Frame& out);

}  // namespace frame
