/*
 * Checks that values kept in a world's registry belong to that world alone. Keeper stores a handle
 * to itself when it is created, and ClassWide is plain per-type state that reads as default
 * constructed on first access. The tests compare worlds that live side by side and worlds that
 * follow one another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct Keeper : engine::Component {
  void on_created() override { engine::instance_of<Keeper>(world()) = self<Keeper>(); }
};

struct ClassWide {
  int status = 0;
  std::function<void()> callback;
};

TEST(RegistryTest, InstanceBelongsToItsWorld) {
  Harness first;
  first.object("keeper").add<Keeper>();
  ASSERT_TRUE(engine::instance_of<Keeper>(first.world));

  Harness second;
  EXPECT_FALSE(engine::instance_of<Keeper>(second.world));
  EXPECT_FALSE(second.world.registry().get<ClassWide>().callback);
  EXPECT_EQ(second.world.registry().get<ClassWide>().status, 0);
}

TEST(RegistryTest, ValuesKeepTheirStateAndNameNothingAfterTheirComponentGoes) {
  Harness h;
  h.world.registry().get<ClassWide>().status = 3;
  EXPECT_EQ(h.world.registry().get<ClassWide>().status, 3);

  engine::GameObject& keeper = h.object("keeper");
  keeper.add<Keeper>();
  h.world.destroy(keeper);
  h.step();
  // Keeper has no cleanup code of its own, so the stored handle has to turn false by itself once
  // the component is gone.
  EXPECT_FALSE(engine::instance_of<Keeper>(h.world));
}

TEST(RegistryTest, TwoWorldsOneAfterTheOtherShareNothing) {
  {
    Harness first;
    first.object("keeper").add<Keeper>();
    first.world.registry().get<ClassWide>().status = 7;
  }
  Harness second;
  EXPECT_FALSE(engine::instance_of<Keeper>(second.world));
  EXPECT_EQ(second.world.registry().get<ClassWide>().status, 0);
}

}  // namespace
