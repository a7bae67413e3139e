// What the scene must have put on or above an object: a component found where it
// sits, or a MissingContentError that names the object looked at and the type in
// C++ spelling, so a content fault reads as what is missing where.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/object.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace required_components {

struct Marker : engine::Component {};
struct SpecialMarker : Marker {};
struct Other : engine::Component {};

}  // namespace required_components

namespace {

using engine::GameObject;
using required_components::Marker;
using testing_support::Harness;

// Where markers sit on the chain Root/Middle/Leaf, and which object's marker each
// look from Leaf should find (nullptr: none, the look throws).
enum Place : unsigned { kLeaf = 1u << 0, kMiddle = 1u << 1, kRoot = 1u << 2 };

struct LookCase {
  const char* name;
  unsigned markers;
  bool special_on_leaf;  // the leaf's marker is of a type derived from Marker
  const char* found_on;
  const char* found_at_or_above;
};

class RequiredComponent : public ::testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override {
    if (GetParam().markers & kRoot) root.add<Marker>();
    if (GetParam().markers & kMiddle) middle.add<Marker>();
    if (GetParam().markers & kLeaf) {
      if (GetParam().special_on_leaf)
        leaf.add<required_components::SpecialMarker>();
      else
        leaf.add<Marker>();
    }
    for (GameObject* o : {&root, &middle, &leaf}) o->add<required_components::Other>();
  }

  template <class Look>
  void expect_look(Look look, const char* found) {
    if (!found) {
      try {
        look();
        ADD_FAILURE() << "found a marker where there is none";
      } catch (const engine::MissingContentError& e) {
        EXPECT_EQ(std::string(e.what()), "'Root/Middle/Leaf' has no required_components::Marker");
      }
      return;
    }
    EXPECT_EQ(look().object().name(), found);
  }

  Harness h;
  GameObject& root = h.object("Root");
  GameObject& middle = h.object("Middle", &root);
  GameObject& leaf = h.object("Leaf", &middle);
};

TEST_P(RequiredComponent, OnTheObjectItself) {
  expect_look([&]() -> Marker& { return leaf.require<Marker>(); }, GetParam().found_on);
}

TEST_P(RequiredComponent, OnTheObjectOrTheNearestAncestor) {
  expect_look([&]() -> Marker& { return leaf.require_at_or_above<Marker>(); }, GetParam().found_at_or_above);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RequiredComponent,
    ::testing::Values(LookCase{"OnLeaf", kLeaf, false, "Leaf", "Leaf"},
                      LookCase{"DerivedTypeOnLeaf", kLeaf, true, "Leaf", "Leaf"},
                      LookCase{"OnLeafAndRoot", kLeaf | kRoot, false, "Leaf", "Leaf"},
                      LookCase{"OnMiddleAndRoot", kMiddle | kRoot, false, nullptr, "Middle"},
                      LookCase{"OnRootOnly", kRoot, false, nullptr, "Root"},
                      LookCase{"Nowhere", 0, false, nullptr, nullptr}),
    testing_support::CaseName{});

TEST(RequiredParent, IsTheParentAndARootHasNoneToGive) {
  Harness h;
  GameObject& root = h.object("Root");
  GameObject& child = h.object("Child", &root);
  EXPECT_EQ(&child.require_parent(), &root);
  try {
    root.require_parent();
    ADD_FAILURE() << "a root gave a parent";
  } catch (const engine::MissingContentError& e) {
    EXPECT_EQ(std::string(e.what()), "'Root' has no parent");
  }
}

// The one spelling of a type in error and log lines, whichever asks: the lookups
// above by the static type, a component by its dynamic type.
struct SpellingCase {
  const char* name;
  const std::type_info& type;
  const char* spelled;
};

class TypeSpelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(TypeSpelling, IsTheTypeAsWrittenInCpp) {
  EXPECT_EQ(engine::readable_type_name(GetParam().type), GetParam().spelled);
}

INSTANTIATE_TEST_SUITE_P(Types, TypeSpelling,
                         ::testing::Values(SpellingCase{"Builtin", typeid(int), "int"},
                                           SpellingCase{"Namespaced", typeid(Marker), "required_components::Marker"},
                                           SpellingCase{"Pointer", typeid(Marker*), "required_components::Marker*"}),
                         testing_support::CaseName{});

TEST(ComponentTypeName, IsTheSpellingOfItsDynamicType) {
  Harness h;
  GameObject& o = h.object("O");
  const engine::Component& marker = o.add<required_components::SpecialMarker>();
  EXPECT_EQ(marker.type_name(), "required_components::SpecialMarker");
}

}  // namespace
