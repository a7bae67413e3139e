// A test with a tiny UI scene: a harness world with one canvas, and elements
// laid out on it in canvas units from its centre.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace testing_support {

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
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
  // An element showing one plain colour.
  ui::Image& solid(const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour,
                   engine::GameObject* parent = nullptr) {
    auto& image = element(name, at, size, parent).add<ui::Image>();
    image.color = colour;
    return image;
  }

  Harness h;
  engine::GameObject* canvas = nullptr;
};

}  // namespace testing_support
