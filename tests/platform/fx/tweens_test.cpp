/*
 * Plays tweens on an object in a test world, steps frames of a sixtieth of a second and compares
 * the object's values with what the tween should have written. A test adds tweens to the
 * fx::Tweens component, restarts them by id, steps the harness and then reads the object. One
 * fixture repeats the same tests for movement, scale, both sorts of fade and rotation; the other
 * covers ids, delays, loops, hiding, copying and time scale. Many checks stop one frame short of
 * the end and then take the last step, so they depend on exact frame counts.
 */
#include "platform/fx/tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/fx/animation_service.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using fx::Ease;
using fx::Tween;
using testing_support::Harness;

// One kind of tween: how to set the object up for it and how to read what it drives.
struct KindCase {
  const char* name;
  Tween tween;
  // Adds the component that the tween drives; the fades need one, while moves, scales and
  // rotations work on the bare object.
  std::function<void(GameObject&)> prepare;
  // Returns a Vec3 for all kinds, so that one comparison with the tween's from and to serves them
  // all.
  std::function<Vec3(const GameObject&)> read;
};

Vec3 position(const GameObject& o) { return o.local_position(); }
Vec3 scale(const GameObject& o) { return o.local_scale(); }
// A single number travels in x with zeros beside it, as in the from and to of a fade. The
// component is not checked for null, so prepare must have added it.
Vec3 group_alpha(const GameObject& o) { return {o.get<ui::CanvasGroup>()->alpha, 0}; }
Vec3 image_alpha(const GameObject& o) { return {o.get<ui::Image>()->color.a, 0}; }
Vec3 turn(const GameObject& o) { return {o.local_euler().z, 0}; }

// With linear easing, half the time means half the way, which the halfway check in the kind tests
// relies on.
Tween linear(Tween tween) {
  tween.easing = Ease::linear;
  return tween;
}

// The shared tests restart the id "Open" and count on 60 frames, so a new row must keep that id
// and a length of 1 second.
std::vector<KindCase> kind_cases() {
  return {
      {"Move", linear(Tween::move("Open", {-400, 10, 0}, {0, 10, 0}, 1)), [](GameObject&) {}, position},
      {"Scale", linear(Tween::scale("Open", {0, 0, 1}, {1.2f, 1.2f, 1}, 1)), [](GameObject&) {}, scale},
      {"FadeGroup", linear(Tween::fade("Open", 0, 1, 1)),
       [](GameObject& o) { o.add<ui::CanvasGroup>(); }, group_alpha},
      {"FadeGraphic", linear(Tween::fade("Open", 1, 0.2f, 1)), [](GameObject& o) { o.add<ui::Image>(); },
       image_alpha},
      {"Rotate", linear(Tween::rotate("Open", 0, 90, 1)), [](GameObject&) {}, turn},
  };
}

class TweenKindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    // The component is in place before the tween is added and restarted, so a fade finds something
    // to drive.
    GetParam().prepare(target);
    tweens.add(GetParam().tween);
  }
  Vec3 value() const { return GetParam().read(target); }
  // Plain interpolation, right only for the linear tweens in the table: a fade from 1 to 0.2 gives
  // 0.6 at progress 0.5.
  Vec3 expected_at(float progress) const {
    return engine::lerp(GetParam().tween.from, GetParam().tween.to, progress);
  }

  // The order of these members matters: target is made from h, and tweens is added to target.
  Harness h;
  GameObject& target = h.object("Menu");
  fx::Tweens& tweens = target.add<fx::Tweens>();
};

TEST_P(TweenKindTest, RestartTakesTheStartValueAtOnceAndEndsExactlyOnTheEndValue) {
  tweens.restart("Open");
  EXPECT_TRUE(tweens.is_playing("Open"));
  // No frame has been stepped yet, so restart itself must have written the start value.
  EXPECT_EQ(value(), GetParam().tween.from);
  h.step(30);
  const Vec3 half = value();
  const Vec3 expected = expected_at(0.5f);
  EXPECT_NEAR(half.x, expected.x, 1e-4f);
  EXPECT_NEAR(half.y, expected.y, 1e-4f);
  // This makes 59 of 60 frames: the tween must still be playing and short of its end, and the next
  // step must finish it.
  h.step(29);
  EXPECT_TRUE(tweens.is_playing("Open"));
  EXPECT_NE(value(), GetParam().tween.to);
  h.step();
  EXPECT_EQ(value(), GetParam().tween.to);
  EXPECT_FALSE(tweens.is_playing("Open"));
  h.step(5);
  EXPECT_EQ(value(), GetParam().tween.to) << "a finished tween stays put";
}

TEST_P(TweenKindTest, RestartDuringPlayGoesBackToTheStart) {
  tweens.restart("Open");
  // The second restart comes after 40 frames and must drop that progress; otherwise the tween
  // would end 20 frames later instead of 60.
  h.step(40);
  tweens.restart("Open");
  EXPECT_EQ(value(), GetParam().tween.from);
  h.step(59);
  EXPECT_TRUE(tweens.is_playing("Open"));
  h.step();
  EXPECT_EQ(value(), GetParam().tween.to);
}

TEST_P(TweenKindTest, PauseStopsWhereItIs) {
  tweens.restart("Open");
  h.step(20);
  tweens.pause("Open");
  const Vec3 held = value();
  EXPECT_FALSE(tweens.is_playing("Open"));
  // Only 40 frames were left to play, so a tween that ran on would have reached its end by now.
  h.step(60);
  EXPECT_EQ(value(), held);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenKindTest, ::testing::ValuesIn(kind_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

class TweensTest : public ::testing::Test {
 protected:
  Harness h;
  GameObject& menu = h.object("Menu");
  fx::Tweens& tweens = menu.add<fx::Tweens>();
};

// Two tweens share the id "Close" and both reach their ends after 30 frames. The rotation would
// have moved the angle to somewhere from 10 to 20, so a z of 0 shows that it never wrote.
TEST_F(TweensTest, RestartReachesEveryTweenWithTheIdAndNoOther) {
  tweens.add(Tween::move("Close", {0, 0, 0}, {-300, 0, 0}, 0.5f));
  tweens.add(Tween::scale("Close", {1, 1, 1}, {0, 0, 1}, 0.5f));
  tweens.add(Tween::rotate("Open", 10, 20, 0.5f));
  tweens.restart("Close");
  EXPECT_TRUE(tweens.is_playing("Close"));
  EXPECT_FALSE(tweens.is_playing("Open"));
  h.step(30);
  EXPECT_EQ(menu.local_position(), Vec3(-300, 0, 0));
  EXPECT_EQ(menu.local_scale(), Vec3(0, 0, 1));
  EXPECT_EQ(menu.local_euler().z, 0) << "the rotation was not restarted";
}

TEST_F(TweensTest, RestartOfAnUnknownIdDoesNothing) {
  tweens.add(Tween::move("Open", {5, 5, 0}, {0, 0, 0}, 0.5f));
  menu.set_local_position({1, 2, 3});
  // No tween has this id. The 40 frames that follow are more than the 30 "Open" would need, and
  // the unchanged position also shows that adding a tween does not apply its start value.
  tweens.restart("Opne");
  h.step(40);
  EXPECT_EQ(menu.local_position(), Vec3(1, 2, 3));
  EXPECT_FALSE(tweens.is_playing("Open"));
}

TEST_F(TweensTest, PauseLeavesOtherIdsRunningAndPauseAllStopsEverything) {
  tweens.add(Tween::move("Slide", {0, 0, 0}, {100, 0, 0}, 1));
  tweens.add(Tween::rotate("Spin", 0, 360, 1));
  tweens.restart("Slide");
  tweens.restart("Spin");
  h.step(10);
  tweens.pause("Slide");
  const float x = menu.local_position().x;
  const float z = menu.local_euler().z;
  h.step(10);
  EXPECT_EQ(menu.local_position().x, x);
  EXPECT_GT(menu.local_euler().z, z);
  EXPECT_TRUE(tweens.is_playing("Spin"));
  // Just 20 of the 60 frames have passed, so "Spin" stops playing here because of the pause and
  // not because it reached its end.
  tweens.pause_all();
  const float held = menu.local_euler().z;
  h.step(10);
  EXPECT_EQ(menu.local_euler().z, held);
  EXPECT_FALSE(tweens.is_playing("Spin"));
}

// A waiting tween counts as playing but writes nothing, not even its start value. The delay of
// 0.25 seconds is 15 frames: after 14 the object still stands at 7, 7, and the 15th puts it at
// -200.
TEST_F(TweensTest, DelayLeavesTheObjectAloneUntilItIsOver) {
  Tween tween = Tween::move("Open", {-200, 0, 0}, {0, 0, 0}, 0.5f);
  tween.delay = 0.25f;
  tweens.add(tween);
  menu.set_local_position({7, 7, 0});
  tweens.restart("Open");
  EXPECT_EQ(menu.local_position(), Vec3(7, 7, 0));
  h.step(14);
  EXPECT_EQ(menu.local_position(), Vec3(7, 7, 0));
  EXPECT_TRUE(tweens.is_playing("Open"));
  h.step();
  EXPECT_EQ(menu.local_position(), Vec3(-200, 0, 0)) << "the delay ends at frame 15";
  h.step(29);
  EXPECT_NE(menu.local_position(), Vec3(0, 0, 0));
  h.step();
  EXPECT_EQ(menu.local_position(), Vec3(0, 0, 0)) << "delay 0.25 s + 0.5 s = 45 frames";
}

TEST_F(TweensTest, RestartLoopsBeginAgainFromTheStart) {
  Tween tween = Tween::move("Pump", {0, 0, 0}, {60, 0, 0}, 0.5f);
  tween.easing = Ease::linear;
  // Two repeats make three plays of 30 frames, 90 in all. Frame 45 is halfway through the second
  // play, at 30 of 60; frame 89 still plays and frame 90 ends on 60.
  tween.loops = 2;
  tweens.add(tween);
  tweens.restart("Pump");
  h.step(45);
  EXPECT_NEAR(menu.local_position().x, 30, 1e-3f) << "halfway through the second play";
  h.step(44);
  EXPECT_TRUE(tweens.is_playing("Pump"));
  h.step();
  EXPECT_EQ(menu.local_position().x, 60);
  EXPECT_FALSE(tweens.is_playing("Pump"));
}

TEST_F(TweensTest, YoyoGoesThereAndBackAndEndsWhereItBegan) {
  Tween tween = Tween::scale("Watch", {1, 1, 1}, {2, 2, 1}, 0.5f);
  tween.easing = Ease::linear;
  // One repeat with yoyo gives 30 frames out and 30 back: scale 2 at frame 30, 1.5 at frame 45 and
  // exactly 1 at frame 60.
  tween.loops = 1;
  tween.loop_style = fx::LoopStyle::yoyo;
  tweens.add(tween);
  tweens.restart("Watch");
  h.step(30);
  EXPECT_NEAR(menu.local_scale().x, 2, 1e-5f);
  h.step(15);
  EXPECT_NEAR(menu.local_scale().x, 1.5f, 1e-3f);
  h.step(15);
  EXPECT_EQ(menu.local_scale(), Vec3(1, 1, 1));
  EXPECT_FALSE(tweens.is_playing("Watch"));
}

TEST_F(TweensTest, EndlessLoopKeepsPlaying) {
  Tween tween = Tween::rotate("Spin", 0, 360, 0.5f);
  tween.loops = -1;
  tweens.add(tween);
  tweens.restart("Spin");
  // Ten seconds of frames, or twenty full plays of half a second.
  h.step(600);
  EXPECT_TRUE(tweens.is_playing("Spin"));
}

TEST_F(TweensTest, PlayOnEnableStartsWhenTheObjectIsShown) {
  Tween tween = Tween::scale("Open", {0, 0, 1}, {1, 1, 1}, 0.5f);
  tween.play_on_enable = true;
  tweens.add(tween);
  tweens.add(Tween::move("Close", {0, 0, 0}, {50, 0, 0}, 0.5f));
  menu.set_active(false);
  // Set while the object is hidden, so that the later scale of 0, 0, 1 can come only from the
  // tween starting as the object is shown.
  menu.set_local_scale({3, 3, 3});
  menu.set_active(true);
  EXPECT_TRUE(tweens.is_playing("Open"));
  EXPECT_FALSE(tweens.is_playing("Close"));
  EXPECT_EQ(menu.local_scale(), Vec3(0, 0, 1));
  h.step(30);
  EXPECT_EQ(menu.local_scale(), Vec3(1, 1, 1));
}

// Hidden frames do not count towards the tween: 30 frames before hiding and 30 after showing make
// up its 60, whatever passes in between. Showing the object carries the tween on and does not
// start it afresh.
TEST_F(TweensTest, HiddenObjectHoldsItsTweenUntilShownAgain) {
  tweens.add(Tween::move("Open", {0, 0, 0}, {100, 0, 0}, 1));
  tweens.restart("Open");
  h.step(30);
  const Vec3 held = menu.local_position();
  menu.set_active(false);
  h.step(60);
  EXPECT_EQ(menu.local_position(), held);
  menu.set_active(true);
  h.step(29);
  EXPECT_NE(menu.local_position(), Vec3(100, 0, 0));
  h.step();
  EXPECT_EQ(menu.local_position(), Vec3(100, 0, 0));
}

TEST_F(TweensTest, FromCurrentBeginsWhereTheObjectStands) {
  // The 999 values must never show: with from_current the start is read at the restart, here 100,
  // 0, 0, which was set after the tween was added. Halfway, at frame 15, that gives 50 and -250.
  Tween tween = Tween::move("Close", {999, 999, 0}, {0, -500, 0}, 0.5f);
  tween.from_current = true;
  tween.easing = Ease::linear;
  tweens.add(tween);
  menu.set_local_position({100, 0, 0});
  tweens.restart("Close");
  EXPECT_EQ(menu.local_position(), Vec3(100, 0, 0));
  h.step(15);
  EXPECT_NEAR(menu.local_position().x, 50, 1e-3f);
  EXPECT_NEAR(menu.local_position().y, -250, 1e-3f);
}

// The menu has neither a CanvasGroup nor an Image here. The restart must leave the tween stopped
// and log one error that names both the tween and the object.
TEST_F(TweensTest, FadeOnAnObjectWithNothingToFadeIsAnErrorLine) {
  tweens.add(Tween::fade("Close", 1, 0, 0.5f));
  tweens.restart("Close");
  EXPECT_FALSE(tweens.is_playing("Close"));
  EXPECT_TRUE(h.logged("\"Close\" on Menu fades"));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
}

// With both components present the fade drives the group alone, and the image keeps its alpha of
// 1.
TEST_F(TweensTest, FadePrefersTheCanvasGroupOverTheGraphic) {
  auto& group = menu.add<ui::CanvasGroup>();
  auto& image = menu.add<ui::Image>();
  tweens.add(Tween::fade("Close", 1, 0, 0.5f));
  tweens.restart("Close");
  h.step(30);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(image.color.a, 1);
}

// Rotation writes z alone: the old z of 5 gives way to the tween's values, while the y of 180
// survives.
TEST_F(TweensTest, RotationKeepsTheOtherAngles) {
  menu.set_local_euler({0, 180, 5});
  tweens.add(Tween::rotate("Turn", 0, 45, 0.25f));
  tweens.restart("Turn");
  h.step(15);
  EXPECT_EQ(menu.local_euler(), Vec3(0, 180, 45));
}

// Restarts a tween from its per-frame update, as the game's behaviours do.
struct Opener : engine::Component {
  bool open = false;
  void on_frame() override {
    if (open) object().get<fx::Tweens>()->restart("Open");
    // Cleared after each frame, so setting open asks for one restart; left set, it would send the
    // tween back to its start on every frame.
    open = false;
  }
};

TEST_F(TweensTest, RestartDuringAFrameAdvancesFromTheNextFrame) {
  Tween tween = Tween::move("Open", {0, 0, 0}, {10, 0, 0}, 0.5f);
  tween.easing = Ease::linear;
  tweens.add(tween);
  // The restart comes from inside a frame, so the tween must not also advance in that frame. Its
  // 30 frames begin with the next step, which is why 29 leave it playing and one more ends it.
  auto& opener = menu.add<Opener>();
  h.step();
  opener.open = true;
  h.step();
  EXPECT_EQ(menu.local_position().x, 0) << "the frame of the restart does not count";
  h.step(29);
  EXPECT_TRUE(tweens.is_playing("Open"));
  h.step();
  EXPECT_EQ(menu.local_position().x, 10);
}

TEST_F(TweensTest, GameTimeDrivesTheTween) {
  tweens.add(Tween::move("Open", {0, 0, 0}, {10, 0, 0}, 0.5f));
  // At half speed each frame advances the tween by half a step, so its 30 frames' worth of time
  // takes 60 frames.
  h.world.set_time_scale(0.5);
  tweens.restart("Open");
  h.step(59);
  EXPECT_TRUE(tweens.is_playing("Open"));
  h.step();
  EXPECT_FALSE(tweens.is_playing("Open"));
  EXPECT_EQ(menu.local_position().x, 10);
}

// The copy gets both tweens but starts with none playing, although the original was copied in the
// middle of a move. It must stay where it is until its own restart, which then runs independently.
TEST_F(TweensTest, CopyTakesTheTweensButNotWhatIsPlaying) {
  tweens.add(Tween::move("Open", {0, 0, 0}, {10, 0, 0}, 0.5f));
  tweens.add(Tween::move("Close", {10, 0, 0}, {0, 0, 0}, 0.5f));
  tweens.restart("Open");
  h.step(5);
  GameObject& copy = h.world.instantiate(menu, nullptr);
  auto* copied = copy.get<fx::Tweens>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->size(), 2u);
  EXPECT_FALSE(copied->is_playing("Open"));
  const Vec3 still = copy.local_position();
  h.step(5);
  EXPECT_EQ(copy.local_position(), still);
  copied->restart("Close");
  h.step(30);
  EXPECT_EQ(copy.local_position(), Vec3(0, 0, 0));
}

// The test never asks for the service itself; adding fx::Tweens in the fixture is enough to bring
// it into the world.
TEST_F(TweensTest, TheAnimationServiceComesWithTheFirstAnimatedPart) {
  EXPECT_NE(h.world.find_service<fx::AnimationService>(), nullptr);
}

}  // namespace
