/*
 * Checks that fx::play_tween plays an object's own tweens of the given id and throws
 * MissingContentError when the object has no fx::Tweens. A single parameterised test runs over
 * scenes where the menu, its parent, both or neither carry tweens, and splits into two paths by
 * whether the menu has them.
 */
#include "platform/fx/play_tween.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fx/tweens.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using fx::Tween;
using testing_support::Harness;

// Content's tweens are the object's own: playing them reaches that component,
// and an object the scene left without one is a content fault, never mended by
// a fresh component that has no tweens to play.
struct PlayCase {
  const char* name;
  bool tweens_on_object;
  bool tweens_on_parent;
};

class PlayTween : public ::testing::TestWithParam<PlayCase> {
 protected:
  void SetUp() override {
    // The parent would end at x 7, so a tween of its played by mistake shows in its position.
    if (GetParam().tweens_on_parent) parent.add<fx::Tweens>().add(Tween::move("Open", {0, 0, 0}, {7, 0, 0}, 0.5f));
    if (GetParam().tweens_on_object) {
      auto& tweens = menu.add<fx::Tweens>();
      tweens.add(Tween::move("Open", {-300, 0, 0}, {0, 0, 0}, 0.5f));
      // This would shrink the menu to nothing in x and y, so an unchanged scale shows that only
      // the given id was played.
      tweens.add(Tween::scale("Close", {1, 1, 1}, {0, 0, 1}, 0.5f));
    }
    // Neither the start nor the end of "Open", so finding the menu at -300 before any step proves
    // that playing applies the start value.
    menu.set_local_position({5, 5, 0});
  }

  Harness h;
  GameObject& parent = h.object("Menus");
  GameObject& menu = h.object("LeftMenu", &parent);
};

TEST_P(PlayTween, PlaysTheObjectsOwnTweensOfThatIdOrNamesWhatIsMissing) {
  if (!GetParam().tweens_on_object) {
    try {
      fx::play_tween(menu, "Open");
      ADD_FAILURE() << "played tweens of an object that has none";
    } catch (const engine::MissingContentError& e) {
      EXPECT_EQ(std::string(e.what()), "'Menus/LeftMenu' has no fx::Tweens");
    }
    EXPECT_EQ(menu.get<fx::Tweens>(), nullptr) << "no tween component is made up for it";
    h.step(40);
    EXPECT_EQ(parent.local_position(), Vec3(0, 0, 0)) << "the parent's tweens are not the object's";
    return;
  }
  fx::play_tween(menu, "Open");
  EXPECT_EQ(menu.local_position(), Vec3(-300, 0, 0)) << "the start value at once";
  // Forty steps outlast the 0.5 s tween, so the menu has to be at its end value.
  h.step(40);
  EXPECT_EQ(menu.local_position(), Vec3(0, 0, 0));
  EXPECT_EQ(menu.local_scale(), Vec3(1, 1, 1)) << "tweens of another id stay put";
  EXPECT_EQ(parent.local_position(), Vec3(0, 0, 0)) << "the parent's tweens are not the object's";
}

INSTANTIATE_TEST_SUITE_P(Objects, PlayTween,
                         ::testing::Values(PlayCase{"WithTweens", true, false},
                                           PlayCase{"WithTweensAboveItToo", true, true},
                                           PlayCase{"WithoutTweens", false, false},
                                           PlayCase{"WithTweensOnlyAboveIt", false, true}),
                         testing_support::CaseName{});

}  // namespace
