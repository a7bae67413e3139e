// A tiny UI scene walked into frame data, without any backend: a 1920 x 1080
// screen, so one canvas unit is one pixel (screen x = 960 + canvas x, screen
// y = 540 - canvas y).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"
#include "tests/support/canvas_test.h"

namespace frame_testing {

class FrameFixture : public testing_support::CanvasTest {
 protected:
  FrameFixture() {
    h.world.screen().width = 1920;
    h.world.screen().height = 1080;
  }

  // Steps a frame (so everything is started and laid out) and walks the world.
  frame::Frame walk(const frame::ArtAspect& art_aspect = {}) {
    h.step();
    frame::Frame out;
    frame::walk_world(h.world, art_aspect, out);
    return out;
  }
  template <class T>
  static std::vector<T> items_of(const frame::Frame& f) {
    std::vector<T> out;
    for (const frame::Item& item : f.items)
      if (const T* it = std::get_if<T>(&item)) out.push_back(*it);
    return out;
  }
};

}  // namespace frame_testing
