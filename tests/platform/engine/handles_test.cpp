#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "tests/support/case_name.h"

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

// Handles a component keeps; its copies are made when its object is copied.
struct Wires {
  engine::ObjectRef object;
  engine::Ref<Badge> badge;
  engine::Ref<engine::Component> component;  // a base-typed handle, set from a Ref<Badge>
};

// Copies its handles by construction (the implicit copy constructor).
struct WiredByConstruction : engine::Component {
  Wires wires;
};

// Sets its handles in its copy constructor's body, by assignment.
struct WiredByAssignment : engine::Component {
  WiredByAssignment() = default;
  WiredByAssignment(const WiredByAssignment& other) : engine::Component(other) {
    wires.object = other.wires.object;
    wires.badge = other.wires.badge;
    wires.component = other.wires.badge;
  }
  Wires wires;
};

enum class Target { in_the_template, outside };

struct CopyCase {
  std::string name;
  bool by_assignment;
  Target target;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& c) { return out << c.name; }

class HandleCopies : public ::testing::TestWithParam<CopyCase> {
 protected:
  // Copies a template whose root is wired to `target`, and returns the copy's wires.
  template <class Wired>
  Wires copied_wires(engine::GameObject& target) {
    Wired& wired = template_.add<Wired>();
    Badge& badge = *target.get<Badge>();
    wired.wires = {target.ref(), badge.self<Badge>(), badge.self<engine::Component>()};
    engine::GameObject& copy = world_.instantiate(template_, nullptr);
    copy_ = &copy;
    return copy.get<Wired>()->wires;
  }

  engine::World world_;
  engine::GameObject& template_ = world_.create_object("Template");
  engine::GameObject& part_ = world_.create_object("Part", &template_);
  engine::GameObject& outside_ = world_.create_object("Outside");
  engine::GameObject* copy_ = nullptr;
};

TEST_P(HandleCopies, ConstructionAndAssignmentRedirectIntoTheCopyAlike) {
  const CopyCase& c = GetParam();
  part_.add<Badge>();
  outside_.add<Badge>();
  engine::GameObject& target = c.target == Target::in_the_template ? part_ : outside_;
  const Wires wires = c.by_assignment ? copied_wires<WiredByAssignment>(target) : copied_wires<WiredByConstruction>(target);

  engine::GameObject& expected = c.target == Target::in_the_template ? copy_->child(0) : outside_;
  EXPECT_EQ(wires.object.get(), &expected);
  EXPECT_EQ(wires.badge.get(), expected.get<Badge>());
  EXPECT_EQ(wires.component.get(), expected.get<Badge>());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, HandleCopies,
    ::testing::Values(CopyCase{"ConstructedIntoTheTemplate", false, Target::in_the_template},
                      CopyCase{"ConstructedOutside", false, Target::outside},
                      CopyCase{"AssignedIntoTheTemplate", true, Target::in_the_template},
                      CopyCase{"AssignedOutside", true, Target::outside}),
    testing_support::CaseName{});

}  // namespace
