/*
 * Tests the registry that each world keeps, where a value is looked up by its type: it starts from
 * its defaults, holds what is written to it and is not shared with another world. The later part
 * makes services whose destructors read a Witness from the registry and report into an Endings
 * owned by the test. That record lives outside the harness, so it can be checked after the world
 * has gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

// Stores a handle to itself under its own type and has no code to clear it, so an empty result
// later means the handle itself stopped naming a live component.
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
  // Nothing was stored here before, so get must supply a value built from the member defaults.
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
  // The handle is read only after a step, so the test makes no claim that destroy takes effect at
  // once.
  h.step();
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

// How the services of a world ended, as they saw it.
struct Endings {
  std::vector<std::string> order;
  int saw_their_object = 0;
  int saw_the_value = 0;
};

// What the test leaves in the world's registry for its services to look at as they end.
struct Witness {
  // Must outlive the world, because service destructors write through it without a null check.
  Endings* endings = nullptr;
  engine::ObjectRef object;
  int value = 0;
};

struct NotesItsEnd {
  NotesItsEnd(engine::World& world, const char* name) : world(world), name(name) {}
  ~NotesItsEnd() {
    const Witness& witness = world.registry().get<Witness>();
    witness.endings->order.push_back(name);
    if (witness.object) ++witness.endings->saw_their_object;
    if (witness.value == 7) ++witness.endings->saw_the_value;
  }
  engine::World& world;
  const char* name;
};

struct Alpha : NotesItsEnd {
  explicit Alpha(engine::World& world) : NotesItsEnd(world, "alpha") {}
};
struct Bravo : NotesItsEnd {
  explicit Bravo(engine::World& world) : NotesItsEnd(world, "bravo") {}
};
struct Lender : NotesItsEnd {
  explicit Lender(engine::World& world) : NotesItsEnd(world, "lender") {}
};
// Makes the lender it uses while it is being made, as the ad networks make the network reachability.
struct Borrower : NotesItsEnd {
  // The lender is requested inside this constructor, so it is finished first and must end last:
  // one made entry gives the endings "borrower", "lender".
  explicit Borrower(engine::World& world) : NotesItsEnd(world, "borrower"), lender(world.service<Lender>()) {}
  Lender& lender;
};

using Make = void (*)(engine::World&);
// Turns each service type into a plain function pointer, so a case can list different types in one
// vector.
template <class T>
void make(engine::World& world) {
  world.service<T>();
}

struct EndingCase {
  std::string name;
  std::vector<Make> made;  // in this order
  std::vector<std::string> ended;
};

std::ostream& operator<<(std::ostream& out, const EndingCase& c) { return out << c.name; }

class ServiceEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ServiceEndings, TheLastMadeEndsFirstWhileTheObjectsAndValuesStay) {
  const EndingCase& c = GetParam();
  Endings endings;
  {
    Harness h;
    h.world.registry().get<Witness>() = {&endings, h.object("Shelf").ref(), 7};
    for (Make make_service : c.made) make_service(h.world);
  }
  EXPECT_EQ(endings.order, c.ended);
  // Counted from ended, not made, because making a Borrower alone ends two services.
  const int services = static_cast<int>(c.ended.size());
  EXPECT_EQ(endings.saw_their_object, services) << "services end before the objects they serve";
  EXPECT_EQ(endings.saw_the_value, services) << "values outlast the services";
}

INSTANTIATE_TEST_SUITE_P(
    Services, ServiceEndings,
    ::testing::Values(EndingCase{"AlphaThenBravo", {make<Alpha>, make<Bravo>}, {"bravo", "alpha"}},
                      EndingCase{"BravoThenAlpha", {make<Bravo>, make<Alpha>}, {"alpha", "bravo"}},
                      EndingCase{"ALenderMadeForItsBorrower", {make<Borrower>}, {"borrower", "lender"}}),
    testing_support::CaseName{});

}  // namespace
