/*
 * Checks glides that move or scale an object over time: when they arrive, where they stand on the
 * way, and what happens when they are replaced, hidden or paused. Each glide is started by a free
 * function, which leaves the work to the object's fx::Tweens component, and then advances as the
 * harness steps frames of a sixtieth of a second. The arrival tests repeat in local and world
 * space, with and without a parent. Most of the others use a single object with no parent, where
 * the two spaces agree.
 */
#include "platform/fx/glide.h"

#include <gtest/gtest.h>

#include "platform/fx/tweens.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using fx::Space;
using testing_support::Harness;

struct SpaceCase {
  const char* name;
  Space space;
  bool under_parent;
};

class GlideArrivalTest : public ::testing::TestWithParam<SpaceCase> {
 protected:
  // Under the holder, a world position is twice the local one plus the holder's offset: local
  // (0.25, 0.5) stands at world (2, -1). The parent is set first, so the position that follows is
  // a local one under it.
  void SetUp() override {
    if (GetParam().under_parent) {
      GameObject& holder = h.object("Holder");
      holder.set_local_position({1.5f, -2, 0});
      holder.set_local_scale({2, 2, 1});
      piece.set_parent(&holder);
    }
    piece.set_local_position({0.25f, 0.5f, 0});
  }
  // Reads the position in the space the glide was given, so start and target compare directly.
  Vec3 where() const {
    return GetParam().space == Space::world ? piece.world_position() : piece.local_position();
  }

  Harness h;
  GameObject& piece = h.object("Piece");
};

TEST_P(GlideArrivalTest, ReachesTheTargetAtFrameSixtyAndNotBefore) {
  const Vec3 target{-1.37f, 2.21f, 0};
  fx::move_to(piece, target, 1.0f, GetParam().space);
  for (int frame = 1; frame < 60; ++frame) {
    // One second is 60 frames; each of the first 59 must still be short of the target.
    h.step();
    ASSERT_NE(where(), target) << "arrived early, at frame " << frame;
  }
  h.step();
  if (GetParam().space == Space::world && GetParam().under_parent) {
    // The world position is read back through the parent's matrix.
    EXPECT_FLOAT_EQ(where().x, target.x);
    EXPECT_FLOAT_EQ(where().y, target.y);
  } else {
    // Exact equality means that the last step has to put down the target itself, not an
    // interpolated value that comes close.
    EXPECT_EQ(where(), target);
  }
  EXPECT_FALSE(piece.get<fx::Tweens>()->is_one_off_playing(fx::TweenKind::move));
}

TEST_P(GlideArrivalTest, HalfwayStandsWhereTheDefaultEasingPutsIt) {
  const Vec3 start = where();
  const Vec3 target{3, -1, 0};
  fx::move_to(piece, target, 1.0f, GetParam().space);
  h.step(30);
  // Taken from the default constant, so this test follows a change of default;
  // DefaultEasingIsOutQuad is the one that pins it. With out_quad and no parent, x is 0.25 + 0.75
  // * 2.75 = 2.3125.
  const Vec3 expected = engine::lerp(start, target, fx::ease(fx::kDefaultGlideEase, 0.5f));
  EXPECT_NEAR(where().x, expected.x, 1e-4f);
  EXPECT_NEAR(where().y, expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Spaces, GlideArrivalTest,
                         ::testing::Values(SpaceCase{"Local", Space::local, false},
                                           SpaceCase{"World", Space::world, false},
                                           SpaceCase{"LocalUnderParent", Space::local, true},
                                           SpaceCase{"WorldUnderParent", Space::world, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class GlideTest : public ::testing::Test {
 protected:
  Harness h;
  GameObject& piece = h.object("Piece");
};

TEST_F(GlideTest, DefaultEasingIsOutQuad) {
  fx::move_to(piece, {8, 0, 0}, 1.0f, Space::local);
  h.step(30);
  EXPECT_NEAR(piece.local_position().x, 6.0f, 1e-4f) << "out_quad stands at three quarters halfway through";
}

TEST_F(GlideTest, ScaleReachesItsTargetExactlyAtTheEnd) {
  piece.set_local_scale({1, 1, 1});
  const Vec3 target{1.1f, 1.1f, 1.1f};
  fx::scale_to(piece, target, 0.2f);
  // 0.2 s are 12 frames, so the 11th must still fall short.
  h.step(11);
  EXPECT_NE(piece.local_scale(), target);
  h.step();
  EXPECT_EQ(piece.local_scale(), target);
}

TEST_F(GlideTest, NoSnappingToWholeUnitsOnTheWay) {
  fx::move_to(piece, {10, 0, 0}, 1.0f, Space::local, fx::Ease::linear);
  h.step();
  // A sixtieth of the way is 0.1667, which rounding to whole units would turn into 0.
  EXPECT_NEAR(piece.local_position().x, 10.0f / 60, 1e-5f);
}

TEST_F(GlideTest, AddsATweenComponentOnlyWhenTheObjectHasNone) {
  EXPECT_EQ(piece.get<fx::Tweens>(), nullptr);
  fx::move_to(piece, {1, 0, 0}, 1.0f, Space::local);
  fx::Tweens* added = piece.get<fx::Tweens>();
  ASSERT_NE(added, nullptr);
  fx::scale_to(piece, {2, 2, 2}, 1.0f);
  EXPECT_EQ(piece.get_all<fx::Tweens>().size(), 1u);
  EXPECT_EQ(&fx::tweens_of(piece), added);
}

TEST_F(GlideTest, ALaterMoveReplacesTheEarlierFromWhereItHadGot) {
  fx::move_to(piece, {100, 0, 0}, 1.0f, Space::local, fx::Ease::linear);
  h.step(30);
  const Vec3 reached = piece.local_position();
  // The second move is in world space and the first in local, yet it still replaces it: there is
  // one move at a time, whatever the space.
  fx::move_to(piece, {0, 50, 0}, 1.0f, Space::world, fx::Ease::linear);
  h.step();
  // From 50, one linear frame towards 0 gives 50 * 59 / 60 = 49.17. The old glide would have
  // pulled x upwards.
  EXPECT_NEAR(piece.local_position().x, reached.x * (1 - 1.0f / 60), 1e-3f) << "no pull towards the old target";
  h.step(58);
  EXPECT_NE(piece.local_position(), Vec3(0, 50, 0));
  h.step();
  EXPECT_EQ(piece.local_position(), Vec3(0, 50, 0));
  h.step(60);
  EXPECT_EQ(piece.local_position(), Vec3(0, 50, 0)) << "the replaced glide never comes back";
}

TEST_F(GlideTest, MoveAndScaleRunSideBySide) {
  fx::move_to(piece, {4, 4, 0}, 0.5f, Space::local);
  h.step(10);
  fx::scale_to(piece, {3, 3, 3}, 0.5f);
  // The move started ten frames earlier, so it ends at frame 30 and the scale at frame 40.
  h.step(20);
  EXPECT_EQ(piece.local_position(), Vec3(4, 4, 0));
  h.step(10);
  EXPECT_EQ(piece.local_scale(), Vec3(3, 3, 3));
}

TEST_F(GlideTest, ZoomPressedDuringAZoomTakesTheScaleReachedSoFar) {
  piece.set_local_scale({1, 1, 1});
  fx::scale_to(piece, {1.1f, 1.1f, 1.1f}, 0.2f);
  h.step(6);
  const Vec3 so_far = piece.local_scale();
  const Vec3 next = so_far + Vec3(0.1f, 0.1f, 0.1f);
  fx::scale_to(piece, next, 0.2f);
  // The new zoom gets its full 12 frames from the press, not the six left of the old one.
  h.step(12);
  EXPECT_EQ(piece.local_scale(), next);
}

TEST_F(GlideTest, ZeroSecondsPlacesAtOnce) {
  fx::move_to(piece, {3, 2, 1}, 0, Space::local);
  // No frame has been stepped: the call itself places the object, with no tween left running.
  EXPECT_EQ(piece.local_position(), Vec3(3, 2, 1));
  EXPECT_FALSE(fx::tweens_of(piece).is_one_off_playing(fx::TweenKind::move));
}

TEST_F(GlideTest, HiddenObjectHoldsItsGlide) {
  fx::move_to(piece, {6, 0, 0}, 1.0f, Space::local);
  h.step(20);
  piece.set_active(false);
  const Vec3 held = piece.local_position();
  h.step(100);
  EXPECT_EQ(piece.local_position(), held);
  piece.set_active(true);
  // The 100 hidden frames do not count: 20 before and 40 after make up the 60 of the glide.
  h.step(40);
  EXPECT_EQ(piece.local_position(), Vec3(6, 0, 0));
}

TEST_F(GlideTest, PauseAllStopsAGlide) {
  fx::move_to(piece, {6, 0, 0}, 1.0f, Space::local);
  h.step(10);
  fx::tweens_of(piece).pause_all();
  const Vec3 held = piece.local_position();
  h.step(60);
  EXPECT_EQ(piece.local_position(), held);
  // A paused one-off no longer counts as playing, although it has not arrived.
  EXPECT_FALSE(fx::tweens_of(piece).is_one_off_playing(fx::TweenKind::move));
}

}  // namespace
