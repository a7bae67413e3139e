// What a contacts step tests again: only the pairs with a side that joined,
// moved or changed. A pair of standing outlines keeps its answer, and still
// ends at once when one of its sides goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/contact_service.h"
#include "tests/platform/physics/contact_journal.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

using engine::GameObject;
using engine::Vec2;
using physics::BoxCollider;
using physics_testing::ContactJournal;
using Lines = std::vector<std::string>;

namespace {

class ContactRetestTest : public ::testing::Test {
 protected:
  // A unit box at (x, 0), with a journal labelled `label` unless that is empty.
  GameObject& body(const std::string& name, float x, const std::string& label) {
    GameObject& o = h.object(name);
    o.set_local_position({x, 0, 0});
    o.add<BoxCollider>(Vec2{1, 1});
    if (!label.empty()) o.add<ContactJournal>(&lines, label);
    return o;
  }
  const physics::ContactService& contacts() { return h.world.service<physics::ContactService>(); }
  Lines take() { return std::exchange(lines, {}); }

  testing_support::Harness h;
  Lines lines;
};

// A and B overlap at the origin, C and D overlap far away; one change is made
// after two steps.
struct RetestCase {
  const char* name;
  std::function<void(GameObject& a, GameObject& c)> change;
  std::size_t pairs_tested;  // at the step after the change
  Lines heard;               // by A and B at that step
};

class ContactRetestCaseTest : public ContactRetestTest, public ::testing::WithParamInterface<RetestCase> {};

TEST_P(ContactRetestCaseTest, OnlyPairsWithASideThatChangedAreTestedAgain) {
  GameObject& a = body("A", 0, "a");
  body("B", 0.5f, "b");
  GameObject& c = body("C", 100, "");
  body("D", 100.5f, "");
  h.step();
  EXPECT_EQ(contacts().pairs_tested(), 2u) << "both pairs are new";
  h.step();
  EXPECT_EQ(contacts().pairs_tested(), 0u) << "nothing moved";
  take();
  GetParam().change(a, c);
  h.step();
  EXPECT_EQ(contacts().pairs_tested(), GetParam().pairs_tested);
  EXPECT_EQ(take(), GetParam().heard);
  EXPECT_EQ(contacts().contact_count(), GetParam().heard.front().find("end") == std::string::npos ? 2u : 1u);
}

const Lines kStayed{"3 a stay B", "3 b stay A"};

const RetestCase kRetests[] = {
    {"NothingChanged", [](GameObject&, GameObject&) {}, 0, kStayed},
    {"JournalAdded", [](GameObject& a, GameObject&) { a.add<ContactJournal>(nullptr, "a2").set_enabled(false); }, 0,
     kStayed},
    {"OtherPairMoved", [](GameObject&, GameObject& c) { c.set_local_position({100.2f, 0, 0}); }, 1, kStayed},
    {"MovedALittle", [](GameObject& a, GameObject&) { a.set_local_position({0.1f, 0, 0}); }, 1, kStayed},
    {"Resized", [](GameObject& a, GameObject&) { a.get<BoxCollider>()->set_size({0.4f, 0.4f}); }, 1, kStayed},
    {"Offset", [](GameObject& a, GameObject&) { a.get<BoxCollider>()->set_offset({-0.6f, 0}); }, 0,
     {"3 a end B", "3 b end A"}},
    {"Scaled", [](GameObject& a, GameObject&) { a.set_local_scale({2, 2, 1}); }, 1, kStayed},
    {"ParentedUnderAMovedHolder",
     [](GameObject& a, GameObject&) {
       GameObject& holder = a.world().create_object("Holder");
       holder.set_local_position({0.3f, 0, 0});
       a.set_parent(&holder);
     },
     1, kStayed},
    {"MovedAway", [](GameObject& a, GameObject&) { a.set_local_position({5, 0, 0}); }, 0, {"3 a end B", "3 b end A"}},
};

INSTANTIATE_TEST_SUITE_P(Retests, ContactRetestCaseTest, ::testing::ValuesIn(kRetests), testing_support::CaseName{});

// A pair left untested for several steps, then one side goes.
struct GoneCase {
  const char* name;
  std::function<void(engine::World&, GameObject& a, GameObject& b)> act;
  Lines heard;
};

class ContactGoneTest : public ContactRetestTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ContactGoneTest, StandingPairNotTestedAgainStillEndsWhenASideGoes) {
  GameObject& a = body("A", 0, "a");
  GameObject& b = body("B", 0.5f, "b");
  h.step();
  for (int frame = 2; frame <= 4; ++frame) {
    h.step();
    EXPECT_EQ(contacts().pairs_tested(), 0u) << "frame " << frame;
  }
  take();
  GetParam().act(h.world, a, b);
  h.step(2);
  EXPECT_EQ(take(), GetParam().heard);
  EXPECT_EQ(contacts().contact_count(), 0u);
}

const GoneCase kGone[] = {
    {"FirstColliderDisabled", [](engine::World&, GameObject& a, GameObject&) { a.get<BoxCollider>()->set_enabled(false); },
     {"5 a end B", "5 b end A"}},
    {"SecondColliderDisabled", [](engine::World&, GameObject&, GameObject& b) { b.get<BoxCollider>()->set_enabled(false); },
     {"5 a end B", "5 b end A"}},
    {"FirstDeactivated", [](engine::World&, GameObject& a, GameObject&) { a.set_active(false); }, {"5 b end A"}},
    {"SecondDestroyed", [](engine::World& w, GameObject&, GameObject& b) { w.destroy(b); }, {"5 a stay B", "5 b stay A", "6 a end (gone)"}},
    {"FirstColliderDestroyed", [](engine::World& w, GameObject& a, GameObject&) { w.destroy(*a.get<BoxCollider>()); },
     {"5 a stay B", "5 b stay A", "6 a end B", "6 b end A"}},
};

INSTANTIATE_TEST_SUITE_P(Gone, ContactGoneTest, ::testing::ValuesIn(kGone), testing_support::CaseName{});

// Colliders that joined before A and B leave and come back, so A and B's places
// in the contact system shift under their standing contact many times over.
TEST_F(ContactRetestTest, StandingContactOutlastsOthersLeavingAndJoining) {
  std::vector<GameObject*> others;
  for (int i = 0; i < 12; ++i) others.push_back(&body("X" + std::to_string(i), 20.0f + 0.5f * static_cast<float>(i), ""));
  GameObject& a = body("A", 0, "a");
  body("B", 0.5f, "b");
  h.step();
  take();
  for (int round = 0; round < 24; ++round) {
    BoxCollider& collider = *others[static_cast<std::size_t>(round * 5 % 12)]->get<BoxCollider>();
    collider.set_enabled(!collider.enabled());
    h.step();
    const std::string frame = std::to_string(round + 2);
    ASSERT_EQ(take(), (Lines{frame + " a stay B", frame + " b stay A"})) << "round " << round;
  }
  EXPECT_EQ(contacts().pairs_tested(), 2u) << "only the pairs of the collider that came back, with its two neighbours";
  a.set_local_position({0.2f, 0, 0});
  h.step();
  EXPECT_EQ(contacts().pairs_tested(), 1u);
  EXPECT_EQ(take(), (Lines{"26 a stay B", "26 b stay A"})) << "found again as the same contact";
  a.set_local_position({3, 0, 0});
  h.step();
  EXPECT_EQ(take(), (Lines{"27 a end B", "27 b end A"}));
}

}  // namespace
