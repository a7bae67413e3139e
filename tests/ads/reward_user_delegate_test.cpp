/*
 * Checks the callback that carries a reward back to a behaviour: empty it does nothing, bound it
 * runs its method on each call, and a vanished target or a throwing method ends in a log line
 * instead of a failure for the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/RewardUserDelegate.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct Menu : engine::Component {
  int rewards = 0;
  void reward() { ++rewards; }
  void faulty() { throw std::runtime_error("no such button"); }
};

TEST(RewardUserDelegate, AnEmptyCallbackDoesNothing) {
  Harness h;
  RewardUserDelegate none;
  EXPECT_FALSE(static_cast<bool>(none));
  none();
  EXPECT_TRUE(h.log.empty());
}

TEST(RewardUserDelegate, RunsTheBoundMethod) {
  Harness h;
  auto& menu = h.object("Menu").add<Menu>();
  const auto call = RewardUserDelegate::bind(menu, &Menu::reward, "reward");
  call();
  call();
  EXPECT_EQ(menu.rewards, 2);
  EXPECT_EQ(call.name(), "reward");
}

TEST(RewardUserDelegate, ARewardForAGoneBehaviourIsSkippedWithAWarning) {
  Harness h;
  auto& object = h.object("Menu");
  const auto call = RewardUserDelegate::bind(object.add<Menu>(), &Menu::reward, "reward");
  h.world.destroy(object);
  // Lets the destruction finish, so the delegate, which outlives its target, is called with the
  // behaviour gone.
  h.step();
  call();
  EXPECT_EQ(h.count_log(engine::LogLevel::warning), 1);
  EXPECT_TRUE(h.logged("reward"));
}

TEST(RewardUserDelegate, AFaultInTheCallbackCostsOnlyThatCall) {
  Harness h;
  auto& menu = h.object("Menu").add<Menu>();
  // The exception must stop inside the delegate; one that came through would end this test before
  // the log is checked.
  RewardUserDelegate::bind(menu, &Menu::faulty, "faulty")();
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("no such button"));
}

}  // namespace
