// Buttons answer touch: a button that takes clicks sinks while pressed and springs
// back when the finger lifts or slides off, stands larger under a resting mouse,
// and leaves alone a scale that a tween took over meanwhile.
#include "platform/ui/press_feel.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "tests/platform/ui/ui_scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct PressFeelTest : ::testing::Test {
  PressFeelTest() {
    h.world.service<ui::PointerInput>();
    h.world.build([&] {
      auto& canvas = ui_scene::canvas(h);
      button = &ui_scene::element(h, canvas.object(), "Button", {0, 0});
      button->set_local_scale({2, 2, 1});
      clickable = &button->add<ui::Button>();
      feel = &button->add<ui::PressFeel>();
      ui_scene::element(h, canvas.object(), "Elsewhere", {400, 0});
    });
    h.step();
    at = ui_scene::centre_on_screen(*button);
    away = ui_scene::centre_on_screen(*h.world.find("Elsewhere"));
  }
  Vec3 scale() const { return button->local_scale(); }
  Vec3 times(float f) const { return {2 * f, 2 * f, 1}; }

  testing_support::Harness h;
  ui_scene::Finger finger{h};
  engine::GameObject* button = nullptr;
  ui::Button* clickable = nullptr;
  ui::PressFeel* feel = nullptr;
  Vec2 at, away;
};

TEST_F(PressFeelTest, SinksWhilePressedAndSpringsBackOnTheLift) {
  finger.down(at);
  EXPECT_EQ(scale(), times(feel->sink));
  finger.up(at);
  EXPECT_EQ(scale(), times(1));
}

TEST_F(PressFeelTest, SpringsBackWhenTheFingerSlidesOff) {
  finger.down(at);
  finger.move(away);
  EXPECT_EQ(scale(), times(1));
}

TEST_F(PressFeelTest, AButtonThatTakesNoClicksStaysPut) {
  clickable->interactable = false;
  finger.down(at);
  EXPECT_EQ(scale(), times(1));
  h.world.input().set_hover(at);
  h.step();
  EXPECT_EQ(scale(), times(1));
}

TEST_F(PressFeelTest, StandsLargerUnderARestingMouse) {
  h.world.input().set_hover(at);
  h.step();
  EXPECT_EQ(scale(), times(feel->lift));
  h.world.input().set_hover(away);
  h.step();
  EXPECT_EQ(scale(), times(1));
  h.world.input().set_hover(at);
  h.step();
  h.world.input().set_hover(std::nullopt);  // the mouse left the window
  h.step();
  EXPECT_EQ(scale(), times(1));
}

TEST_F(PressFeelTest, AScaleATweenTookOverIsLeftAlone) {
  finger.down(at);
  button->set_local_scale({3, 3, 1});
  finger.up(at);
  EXPECT_EQ(scale(), (Vec3{3, 3, 1}));
}

}  // namespace
