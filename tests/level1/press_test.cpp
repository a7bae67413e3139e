/*
 * Drives a Press with a simulated finger and follows its effect from the progress bar to the step
 * menu. A finger event is queued on the world's input and reaches the spot through the canvas in a
 * later step; once a test has set trigger, holding fills the slider. A full bar closes the two
 * display parts, and a second later the report shows as a change in which menu button is
 * clickable.
 */
#include "level1/Press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;

// A glued spot with its press under a canvas, so the finger reaches it, and the
// press progress display: the display (the slider's grandparent) holds the frame
// (child 0, tween "Close") and the holder of the slider (tween "Close").
struct PressBench {
  // The spot's name matters to the press: it selects the step reported and whether anything is
  // logged. Without the sticker step, button 6 is hidden but keeps its place, so the menu's
  // indices still hold.
  explicit PressBench(const std::string& spot_name, bool with_sticker_step = true) {
    h.add_records();
    h.world.build([&] {
      m = level1_testing::add_step_menu(h.world);
      if (!with_sticker_step) m.buttons[6]->set_active(false);
      GameObject& canvas = h.object("Canvas");
      canvas.add<ui::Canvas>();
      spot = &h.object(spot_name, &canvas);
      // The finger lands at (960, 540), so this area must cover that point for a touch to count.
      spot->add<ui::RectTransform>().size = {200, 200};
      spot->add<ui::Image>();
      display = &h.object("Progress");
      level1_testing::add_tweens(h.object("Frame", display), {"Close"});
      GameObject& holder = h.object("Holder", display);
      level1_testing::add_tweens(holder, {"Close"});
      slider = &h.object("Slider", &holder).add<ui::Slider>();
      // Starts half full, and the object below starts hidden, so the first test can tell that the
      // press itself emptied the one and showed the other.
      slider->set_value(0.5f);
      shown = &h.object("Shown");
      shown->set_active(false);
      press = &spot->add<Press>();
      press->Slide = slider->self<ui::Slider>();
      press->obj = shown->ref();
    });
    h.step();
  }
  // The finger goes down on the spot, or lifts.
  void finger(bool down) {
    const engine::Vec2 centre{960, 540};
    // This only queues the event; Pressed does not change until the world is stepped.
    h.world.input().push({down ? engine::FingerAction::down : engine::FingerAction::up, centre});
  }
  void hold(double seconds) {
    finger(true);
    h.run_for(seconds);
    finger(false);
    // Without this step the lift would still be waiting in the queue when the caller looks at the
    // bar.
    h.step();
  }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  GameObject *spot = nullptr, *display = nullptr, *shown = nullptr;
  ui::Slider* slider = nullptr;
  Press* press = nullptr;
};

TEST(Press, AtCreationItIsThePressAndWhenFirstEnabledItsBarIsEmptyAndItsObjectShown) {
  PressBench b("KeyChainDefault");
  EXPECT_EQ(engine::instance_of<Press>(b.h.world).get(), b.press);
  EXPECT_EQ(b.slider->value(), 0);
  EXPECT_TRUE(b.shown->active_self());
}

TEST(Press, ThePressCreatedLastIsTheOneTheItemsArm) {
  PressBench b("KeyChainDefault");
  b.h.world.build([&] { b.h.object("StickerDefault").add<Press>().Slide = b.slider->self<ui::Slider>(); });
  EXPECT_NE(engine::instance_of<Press>(b.h.world).get(), b.press);
  EXPECT_EQ(engine::instance_of<Press>(b.h.world)->object().name(), "StickerDefault");
}

TEST(Press, TouchingTheSpotBeforeTheItemIsThereDoesNothing) {
  PressBench b("KeyChainDefault");
  b.finger(true);
  // Two seconds on an armed press would give 0.2, so a bar still at 0 shows that trigger holds it
  // back.
  b.h.run_for(2);
  EXPECT_FALSE(b.press->Pressed);
  EXPECT_EQ(b.slider->value(), 0);
}

TEST(Press, AFingerAlreadyOnTheSpotWhenTheItemLandsPressesWithoutBeingLifted) {
  PressBench b("KeyChainDefault");
  b.finger(true);
  b.h.run_for(1);
  EXPECT_EQ(b.slider->value(), 0);
  // No new finger event follows, so the press has to act on a finger that is already down. Two
  // seconds then add 0.2, give or take one frame's filling.
  b.press->trigger = true;
  b.h.run_for(2);
  EXPECT_TRUE(b.press->Pressed);
  EXPECT_NEAR(b.slider->value(), 0.2f, 0.1f * kDt + 1e-5f);
  b.finger(false);
  b.h.step();
  EXPECT_FALSE(b.press->Pressed) << "lifted, it stops";
}

TEST(Press, TheBarFillsAtATenthASecondWhileHeldAndPausesWhileNot) {
  PressBench b("StickerDefault");
  b.press->trigger = true;
  b.hold(4);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f);
  b.h.run_for(2);
  EXPECT_NEAR(b.slider->value(), 0.4f, 0.1f * kDt + 1e-5f) << "the bar keeps what it has";
  b.finger(true);
  // The bar resumes from about 0.4, and 0.6 more takes six seconds. Stopping two frames short
  // leaves it just under full, and the loop below must then finish within three frames.
  b.h.run_for(6 - 2 * kDt);
  EXPECT_LT(b.slider->value(), 1);
  EXPECT_EQ(b.m.clickable(), 0);
  // If the bar never fills, step_until returns -1, which the lower bound catches.
  const int more = b.h.step_until([&] { return b.slider->value() >= 1; }, 5);
  EXPECT_GE(more, 1);
  EXPECT_LE(more, 3);
}

struct Report {
  const char* spot;
  bool sticker_step;
  int reported;
  std::vector<std::string> lines;
};

TEST(Press, AFullBarClosesTheDisplayAndASecondLaterReportsItsStepOnce) {
  // A keychain press reports 3 while the sticker step is there and 7, the Done button, when it is
  // hidden. It logs its name, then the name with the step appended. A sticker press reports 7
  // either way and logs nothing.
  for (const Report& r : {Report{"KeyChainDefault", true, 3, {"KeyChainDefault", "KeyChainDefault3"}},
                          Report{"KeyChainDefault", false, 7, {"KeyChainDefault", "KeyChainDefault7"}},
                          Report{"StickerDefault", true, 7, {}}, Report{"StickerDefault", false, 7, {}}}) {
    PressBench b(r.spot, r.sticker_step);
    b.press->trigger = true;
    // Filling the bar by hand saves ten seconds of holding.
    b.slider->set_value(1);
    b.finger(true);
    b.h.step();
    EXPECT_TRUE(playing(*b.slider->object().parent(), "Close"));
    EXPECT_TRUE(playing(b.display->child(0), "Close"));
    // One frame short of the second the menu must be unchanged; the single step after it brings
    // the report, which pins the delay to a frame.
    b.h.run_for(1 - kDt);
    EXPECT_EQ(b.m.clickable(), 0) << r.spot;
    b.h.step();
    EXPECT_EQ(b.m.clickable(), r.reported) << r.spot << " " << r.sticker_step;
    std::vector<std::string> lines;
    for (const auto& l : b.h.log) lines.push_back(l.text);
    EXPECT_EQ(lines, r.lines);
    // With the component removed, a finger still on the spot has nothing left to report through.
    b.h.step(90);
    EXPECT_EQ(b.spot->get<Press>(), nullptr) << "the press is gone, the spot stays";
    EXPECT_TRUE(b.spot->active_self());
  }
}

TEST(Press, LiftingTheFingerStopsTheFilling) {
  PressBench b("StickerDefault");
  b.press->trigger = true;
  b.finger(true);
  b.h.step(10);
  EXPECT_TRUE(b.press->Pressed);
  b.finger(false);
  b.h.step();
  EXPECT_FALSE(b.press->Pressed);
}

}  // namespace
