/*
 * Rebuilds the frame from empty: the world first, ad screens last so that they cover it.
 */
#include "platform/desktop/desktop_frame.h"

#include "platform/desktop/ad_screen_frame.h"

namespace desktop {

void desktop_frame(engine::World& world, const frame::ArtAspect& art_aspect, frame::Frame& out) {
  out.clear();
  frame::walk_world(world, art_aspect, out);
  add_ad_screens(world, out);
}

}  // namespace desktop
