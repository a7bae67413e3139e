/*
 * Drives an animator on one object through frames of a sixtieth of a second and compares the
 * object's scale, height, angle or sprite with values worked out by hand. A test adds states to
 * the animator, calls play, steps the harness and reads the object back. The parameterised suites
 * run one body over several clip kinds or speeds. The fixture is built anew for each test, so no
 * clip time carries over.
 */
#include "platform/fx/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ui/image.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using fx::AnimatorState;
using fx::ClipKind;
using testing_support::Harness;

AnimatorState clip(ClipKind kind, float amplitude, float rate, std::string name = "Idle") {
  AnimatorState state;
  state.name = std::move(name);
  state.kind = kind;
  state.amplitude = amplitude;
  state.rate = rate;
  return state;
}

// The offset a bob clip should have t seconds in. Amplitude 10 at rate 0.5 gives 10 * sin(60
// degrees) = 8.66 after 20 frames.
float wave(float amplitude, float rate, double t) {
  return amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * rate * t));
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Members are built in the order declared: the object needs the harness, and the animator needs
  // the object.
  Harness h;
  GameObject& hint = h.object("Hint");
  fx::Animator& animator = hint.add<fx::Animator>();
};

// At one cycle a second, 15 frames are a quarter cycle (sine 1, scale 1.2), 45 are three quarters
// (sine -1, scale 0.8) and 60 bring the scale back to 1.
TEST_F(AnimatorTest, PulseSwellsAndShrinksTheScale) {
  animator.add_state(clip(ClipKind::pulse, 0.2f, 1));
  animator.play();
  h.step(15);
  EXPECT_NEAR(hint.local_scale().x, 1.2f, 1e-4f) << "a quarter cycle: the full swell";
  h.step(30);
  EXPECT_NEAR(hint.local_scale().y, 0.8f, 1e-4f);
  h.step(15);
  EXPECT_NEAR(hint.local_scale().x, 1.0f, 1e-4f);
}

// The swell has to multiply the object's own scale. Added to it, the offset would give the flat
// axis a thickness.
TEST_F(AnimatorTest, PulseKeepsAFlattenedAxisFlat) {
  hint.set_local_scale({1, 1, 0});
  animator.add_state(clip(ClipKind::pulse, 0.2f, 1));
  animator.play();
  h.step(10);
  EXPECT_EQ(hint.local_scale().z, 0);
  EXPECT_GT(hint.local_scale().x, 1);
}

struct DisableCase {
  const char* name;
  ClipKind kind;
};

class AnimatorDisableTest : public AnimatorTest, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(AnimatorDisableTest, DisabledAnimatorLeavesTheObjectAsItIs) {
  auto& image = hint.add<ui::Image>();
  AnimatorState state = clip(GetParam().kind, 0.3f, 2);
  // Every case gets the image and the frames, though just the frames clip needs them, so one body
  // serves all the kinds.
  state.frames = {{"a.svg", {10, 10}}, {"b.svg", {10, 10}}, {"c.svg", {10, 10}}};
  animator.add_state(state);
  animator.play();
  h.step(7);
  animator.set_enabled(false);
  const engine::Transform held = hint.transform();
  const ui::Sprite shown = image.sprite;
  // Had the clip run on for these 45 frames, the change would show: the frames clip would pass 0.5
  // s and reach b.svg, and a wave at rate 2 would be one and a half cycles further, with the
  // opposite sign.
  h.step(45);
  EXPECT_EQ(hint.transform().position, held.position);
  EXPECT_EQ(hint.transform().scale, held.scale);
  EXPECT_EQ(hint.transform().euler_degrees, held.euler_degrees);
  EXPECT_EQ(image.sprite, shown);
}

INSTANTIATE_TEST_SUITE_P(Clips, AnimatorDisableTest,
                         ::testing::Values(DisableCase{"Pulse", ClipKind::pulse}, DisableCase{"Bob", ClipKind::bob},
                                           DisableCase{"Spin", ClipKind::spin},
                                           DisableCase{"Frames", ClipKind::frames}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
  float speed;
  double seconds_per_second;
};

class AnimatorSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, SpeedScalesTheClipsTime) {
  animator.add_state(clip(ClipKind::spin, 0, 90));
  animator.speed = GetParam().speed;
  animator.play();
  h.step(60);
  EXPECT_NEAR(animator.state_time(), GetParam().seconds_per_second, 1e-6);
  EXPECT_NEAR(hint.local_euler().z, 90 * GetParam().seconds_per_second, 1e-3);
}

// A negative speed counts as zero: at -1 the clip's time stays at 0 instead of running backwards.
// At 0.5, sixty frames give 0.5 s of clip time and 45 degrees.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         ::testing::Values(SpeedCase{1, 1}, SpeedCase{2, 2}, SpeedCase{0.5f, 0.5},
                                           SpeedCase{0, 0}, SpeedCase{-1, 0}));

TEST_F(AnimatorTest, SpeedZeroHoldsTheClipAndTheOldSpeedResumesIt) {
  animator.add_state(clip(ClipKind::spin, 0, 60));
  animator.play();
  h.step(30);
  const float kept = animator.speed;
  // Speed 0 freezes the clip's time but does not reset it: 30 degrees after the first half second,
  // still 30 after the hold, 60 after another half second.
  animator.speed = 0;
  h.step(30);
  EXPECT_NEAR(hint.local_euler().z, 30, 1e-3f);
  animator.speed = kept;
  h.step(30);
  EXPECT_NEAR(hint.local_euler().z, 60, 1e-3f);
}

TEST_F(AnimatorTest, BobRidesOnTopOfOtherMoves) {
  animator.add_state(clip(ClipKind::bob, 10, 0.5f));
  animator.play();
  h.step(20);
  hint.set_local_position({300, 40, 0});  // a drag moved it
  h.step();
  // Only the wave's change from frame 20 to frame 21 is added to the height the drag left: 8.91 -
  // 8.66 = 0.25, so about 40.25. Writing a remembered base plus the wave would undo the drag.
  const float expected = 40 + wave(10, 0.5f, 21.0 / 60) - wave(10, 0.5f, 20.0 / 60);
  EXPECT_NEAR(hint.local_position().y, expected, 1e-4f);
  EXPECT_EQ(hint.local_position().x, 300);
}

TEST_F(AnimatorTest, EnablingAgainPlaysFromTheStartFromWhereTheObjectIs) {
  animator.add_state(clip(ClipKind::pulse, 0.2f, 1));
  animator.play();
  h.step(10);
  animator.set_enabled(false);
  // Changed while the animator is off, so the restart must take this scale as its new base. The
  // old base would give the z axis its thickness back.
  hint.set_local_scale({1, 1, 0});
  animator.set_enabled(true);
  EXPECT_EQ(animator.state_time(), 0);
  h.step(15);
  EXPECT_NEAR(hint.local_scale().x, 1.2f, 1e-4f);
  EXPECT_EQ(hint.local_scale().z, 0);
}

TEST_F(AnimatorTest, FramesCycleAtTheirRateAndLoop) {
  auto& image = hint.add<ui::Image>();
  AnimatorState state = clip(ClipKind::frames, 0, 10);
  state.frames = {{"cut0.svg", {}}, {"cut1.svg", {}}, {"cut2.svg", {}}};
  animator.add_state(state);
  animator.play();
  const char* expected[] = {"cut0.svg", "cut1.svg", "cut2.svg", "cut0.svg", "cut1.svg"};
  for (const char* asset : expected) {
    // Ten frames a second hold each sprite for six steps. Reading at steps 1, 7, 13, 19 and 25,
    // one step after each change, keeps rounding at the boundary out of the result. The fourth
    // reading is index 3, which wraps to 0.
    h.step();
    EXPECT_EQ(image.sprite.asset, asset) << "at " << animator.state_time() << " s";
    h.step(5);
  }
}

TEST_F(AnimatorTest, FramesWithoutLoopHoldTheLastFrame) {
  auto& image = hint.add<ui::Image>();
  AnimatorState state = clip(ClipKind::frames, 0, 10);
  state.frames = {{"open0.svg", {}}, {"open1.svg", {}}};
  state.loop = false;
  animator.add_state(state);
  animator.play();
  // Two seconds are far past the 0.2 s that the two frames last.
  h.step(120);
  EXPECT_EQ(image.sprite.asset, "open1.svg");
}

TEST_F(AnimatorTest, FramesWithoutAnImageAreAnErrorLine) {
  AnimatorState state = clip(ClipKind::frames, 0, 10);
  state.frames = {{"x.svg", {}}};
  animator.add_state(state);
  animator.play();
  h.step(3);
  EXPECT_TRUE(h.logged("shows frames, but the object has no image"));
}

TEST_F(AnimatorTest, PlayByNameSwitchesStateAndUnknownNamesThrow) {
  animator.add_state(clip(ClipKind::pulse, 0.1f, 1, "Pulse"));
  animator.add_state(clip(ClipKind::spin, 0, 45, "Spin"));
  // The first state added is already the current one before anything is played.
  ASSERT_NE(animator.current_state(), nullptr);
  EXPECT_EQ(animator.current_state()->name, "Pulse");
  animator.play("Spin");
  EXPECT_EQ(animator.current_state()->name, "Spin");
  h.step(60);
  EXPECT_NEAR(hint.local_euler().z, 45, 1e-3f);
  // The pulse was current but no frame ran before the switch, so it never touched the scale.
  EXPECT_EQ(hint.local_scale(), Vec3(1, 1, 1));
  EXPECT_THROW(animator.play("Spni"), std::invalid_argument);
  // A refused name leaves the running state in place.
  EXPECT_EQ(animator.current_state()->name, "Spin");
}

TEST_F(AnimatorTest, PlayRestartsTheCurrentState) {
  animator.add_state(clip(ClipKind::spin, 0, 45));
  animator.play();
  h.step(30);
  animator.play();
  EXPECT_EQ(animator.state_time(), 0);
  // Six frames after the restart are 0.1 s; without it the time would be 0.6 s.
  h.step(6);
  EXPECT_NEAR(animator.state_time(), 0.1, 1e-9);
}

TEST_F(AnimatorTest, AnimatorWithoutStatesLeavesTheObjectAlone) {
  hint.set_local_position({1, 2, 3});
  h.step(10);
  EXPECT_EQ(animator.current_state(), nullptr);
  EXPECT_EQ(hint.local_position(), Vec3(1, 2, 3));
}

}  // namespace
