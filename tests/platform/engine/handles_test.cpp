/*
 * Checks that handles to objects and components can outlive their world and then read as empty
 * instead of pointing at freed memory. A helper builds a world, takes three handles and destroys
 * the world before returning them. The tests then read those handles, alone or beside a new world
 * that uses the same ids.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace {

struct Badge : engine::Component {
  int points = 7;
};

// Handles kept where a world cannot clear them, as a static would keep them.
struct Kept {
  engine::ObjectRef object;
  engine::Ref<Badge> badge;
  engine::Ref<engine::Component> component;
};

Kept handles_of_a_world_that_is_gone() {
  auto world = std::make_unique<engine::World>();
  engine::GameObject& shelf = world->create_object("Shelf");
  Badge& badge = shelf.add<Badge>();
  Kept kept{shelf.ref(), badge.self<Badge>(), badge.self<engine::Component>()};
  EXPECT_TRUE(kept.object && kept.badge && kept.component) << "alive while the world lives";
  EXPECT_EQ(kept.badge.world(), world.get());
  // Destroyed here, before the return, so the caller gets handles that have outlived their world.
  world.reset();
  return kept;
}

TEST(Handles, AHandleIntoADestroyedWorldReadsEmpty) {
  const Kept kept = handles_of_a_world_that_is_gone();
  EXPECT_FALSE(kept.object);
  EXPECT_FALSE(kept.badge);
  EXPECT_FALSE(kept.component);
  EXPECT_EQ(kept.object.get(), nullptr);
  EXPECT_EQ(kept.badge.get(), nullptr);
  EXPECT_EQ(kept.badge.world(), nullptr);
  EXPECT_EQ(kept.object.world(), nullptr);
  EXPECT_THROW((void)kept.object->name(), engine::EmptyHandleError);
  EXPECT_THROW((void)kept.badge->points, engine::EmptyHandleError);
  EXPECT_THROW((void)*kept.component, engine::EmptyHandleError);
}

TEST(Handles, ANewWorldInTheOldOnesPlaceDoesNotReviveItsHandles) {
  const Kept kept = handles_of_a_world_that_is_gone();
  // The next world takes the freed place in the table, and its first object and
  // component the same slots as the old ones.
  engine::World next;
  engine::GameObject& shelf = next.create_object("Shelf");
  Badge& badge = shelf.add<Badge>();
  // The equal ids are the point of the test: without them the old handles could read empty merely
  // because their ids are unknown to the new world.
  ASSERT_EQ(shelf.ref().id(), kept.object.id());
  ASSERT_EQ(badge.id(), kept.badge.id());
  EXPECT_FALSE(kept.object);
  EXPECT_FALSE(kept.badge);
  EXPECT_TRUE(shelf.ref());
  EXPECT_TRUE(badge.self<Badge>());
  // Same id, yet not equal, because the two come from different worlds.
  EXPECT_FALSE(kept.badge == badge.self<Badge>());
}

TEST(Handles, AnEmptyHandleNamesNoWorld) {
  const engine::Ref<Badge> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.world(), nullptr);
  EXPECT_THROW((void)none->points, engine::EmptyHandleError);
}

}  // namespace
