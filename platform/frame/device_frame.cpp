/*
 * Builds the frame back to front: the world in game pixels, moved to the area's corner, then the
 * bars and ad screens in device pixels. The shift has to come before those two, or they would move
 * with the game.
 */
#include "platform/frame/device_frame.h"

#include "platform/frame/ad_screen_frame.h"
#include "platform/frame/game_area.h"
#include "platform/frame/shift.h"

namespace frame {

namespace {
// The bars go over the world's drawing, so nothing it draws past the area's edges shows in them.
void add_bars(const ScreenPlacement& placement, frame::Frame& out) {
  const auto f = [](int v) { return static_cast<float>(v); };
  const Viewport& a = placement.area;
  const float right = f(a.x + a.width);
  const float bottom = f(a.y + a.height);
  // The top and bottom bars span the whole width and the side bars only the area's height, so they
  // do not overlap at the corners.
  const frame::Rect bars[] = {{0, 0, f(placement.width), f(a.y)},
                              {0, bottom, f(placement.width), f(placement.height) - bottom},
                              {0, f(a.y), f(a.x), f(a.height)},
                              {right, f(a.y), f(placement.width) - right, f(a.height)}};
  // Where the area reaches a screen edge, the bar there has no size and is left out.
  for (const frame::Rect& bar : bars)
    if (bar.width > 0 && bar.height > 0) out.items.emplace_back(frame::Fill{bar, colour_of(kBarColour)});
}
}  // namespace

void device_frame(engine::World& world, const frame::ArtAspect& art_aspect, frame::Frame& out) {
  out.clear();
  frame::walk_world(world, art_aspect, out);
  const ScreenPlacement placement = screen_placement(world);
  frame::shift(out, {static_cast<float>(placement.area.x), static_cast<float>(placement.area.y)});
  // Set before add_ad_screens, which lays out for the size in out.
  out.width = placement.width;
  out.height = placement.height;
  add_bars(placement, out);
  add_ad_screens(world, out);
}

}  // namespace frame
