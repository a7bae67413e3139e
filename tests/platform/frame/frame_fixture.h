// A tiny UI scene walked into frame data, without any backend: a 1920 x 1080
// screen, so one canvas unit is one pixel (screen x = 960 + canvas x, screen
// y = 540 - canvas y).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/object.h"
#include "platform/frame/frame.h"
#include "platform/frame/world_frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace frame_testing {

class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() {
    h.world.screen().width = 1920;
    h.world.screen().height = 1080;
    canvas = &h.world.create_object("Canvas");
    canvas->add<ui::RectTransform>().size = ui::Canvas::kReference;
    canvas->add<ui::Canvas>();
  }

  // A UI element centred at `at` (canvas units from the centre) of `size`.
  engine::GameObject& element(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject& o = h.world.create_object(name, parent ? parent : canvas);
    auto& rect = o.add<ui::RectTransform>();
    rect.size = size;
    rect.set_anchored_position(at);
    return o;
  }
  ui::Image& solid(const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour,
                   engine::GameObject* parent = nullptr) {
    auto& image = element(name, at, size, parent).add<ui::Image>();
    image.color = colour;
    return image;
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

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
};

}  // namespace frame_testing
