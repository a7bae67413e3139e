#include "platform/fx/animation_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fx/animated.h"
#include "tests/support/harness.h"

using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {

// Writes its label into a shared journal at every advance.
struct Ticker : fx::Animated {
  Ticker(Lines* lines_, std::string label_) : lines(lines_), label(std::move(label_)) {}
  Lines* lines;
  std::string label;
  std::function<void()> then;
  void advance(double) override {
    lines->push_back(label);
    if (then) then();
  }
};

class AnimationServiceTest : public ::testing::Test {
 protected:
  Ticker& ticker(GameObject& o, const std::string& label) { return o.add<Ticker>(&lines, label); }
  Lines take() { return std::exchange(lines, {}); }
  std::size_t members() { return h.world.service<fx::AnimationService>().member_count(); }

  testing_support::Harness h;
  Lines lines;
};

// A scene build creates parents before children, whatever order their parts
// were added in; the parts still advance in the order they were added.
TEST_F(AnimationServiceTest, AdvancesInTheOrderThePartsWereAddedNotTheOrderTheyWereCreated) {
  h.world.build([&] {
    GameObject& parent = h.object("Parent");
    GameObject& child = h.object("Child", &parent);
    ticker(child, "child");
    ticker(parent, "parent");
  });
  ticker(h.object("Later"), "later");
  h.step();
  EXPECT_EQ(take(), (Lines{"child", "parent", "later"}));
}

TEST_F(AnimationServiceTest, PartsSwitchedOffStayMembersAndDestroyedOnesLeave) {
  GameObject& a = h.object("A");
  Ticker& first = ticker(a, "a");
  Ticker& second = ticker(h.object("B"), "b");
  GameObject& c = h.object("C");
  ticker(c, "c");
  h.step();
  ASSERT_EQ(take(), (Lines{"a", "b", "c"}));
  second.set_enabled(false);
  c.set_active(false);
  h.step();
  EXPECT_EQ(take(), Lines{"a"});
  EXPECT_EQ(members(), 3u);
  second.set_enabled(true);
  h.world.destroy(first);
  h.world.destroy(c);
  h.step();
  EXPECT_EQ(take(), (Lines{"a", "b"})) << "a destruction takes effect at the end of the frame";
  h.step();
  EXPECT_EQ(take(), Lines{"b"});
  EXPECT_EQ(members(), 1u);
}

// The live parts are chosen before any advances: one that an earlier advance
// switches off still advances in that frame, one it switches on from the next.
TEST_F(AnimationServiceTest, AnAdvanceThatSwitchesPartsTakesEffectFromTheNextFrame) {
  Ticker& first = ticker(h.object("A"), "a");
  Ticker& second = ticker(h.object("B"), "b");
  Ticker& third = ticker(h.object("C"), "c");
  third.set_enabled(false);
  h.step();
  ASSERT_EQ(take(), (Lines{"a", "b"}));
  first.then = [&] {
    second.set_enabled(false);
    third.set_enabled(true);
  };
  h.step();
  EXPECT_EQ(take(), (Lines{"a", "b"}));
  first.then = nullptr;
  h.step();
  EXPECT_EQ(take(), (Lines{"a", "c"}));
}

}  // namespace
