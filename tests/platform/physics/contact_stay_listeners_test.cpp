// Stay goes only to the components whose type answers it: the engine tells
// them by the hook their type overrides, and the world counts them, so that the
// contacts step walks its ongoing contacts only while some component listens.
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

using engine::Component;
using engine::GameObject;
using engine::Vec2;
using physics::BoxCollider;
using physics_testing::ContactJournal;
using Lines = std::vector<std::string>;

namespace {

// Overrides begin but not stay, so it takes part in contacts without counting as a stay listener.
// `begins` shows that a contact started, and that it started only once.
struct BeginOnly : Component {
  int begins = 0;
  void on_contact_begin(const engine::Contact&) override { ++begins; }
};

// Answers stay through the journal it derives from.
struct QuietJournal : ContactJournal {
  using ContactJournal::ContactJournal;
  // Silences begin alone. The stay override is inherited, so a check that looked only at the most
  // derived class would miss it.
  void on_contact_begin(const engine::Contact&) override {}
};

// `attach` returns the component to be asked, which may sit on a copy of the given object rather
// than on the object itself.
struct ListenerCase {
  const char* name;
  std::function<Component&(GameObject&)> attach;
  bool listens;
};

class StayListenerTest : public ::testing::TestWithParam<ListenerCase> {
 protected:
  testing_support::Harness h;
};

// No step is run: the answer has to be right as soon as the component is attached, before any
// contact exists.
TEST_P(StayListenerTest, ATypeListensWhenItAnswersStay) {
  GameObject& o = h.object("O");
  EXPECT_EQ(GetParam().attach(o).listens_to_contact_stay(), GetParam().listens);
}

// The journals keep a pointer to this, so it has to outlive each case's world. It stays empty, as
// no case runs a step.
Lines unheard;

const ListenerCase kListeners[] = {
    {"BeginOnly", [](GameObject& o) -> Component& { return o.add<BeginOnly>(); }, false},
    {"Collider", [](GameObject& o) -> Component& { return o.add<BoxCollider>(Vec2{1, 1}); }, false},
    {"Journal", [](GameObject& o) -> Component& { return o.add<ContactJournal>(&unheard, "o"); }, true},
    {"InheritsStay", [](GameObject& o) -> Component& { return o.add<QuietJournal>(&unheard, "o"); }, true},
    {"CopyOfAJournal",
     [](GameObject& o) -> Component& {
       o.add<ContactJournal>(&unheard, "o");
       // The component asked is the copy's, which this case never added itself, so the answer must
       // hold for copied components as well.
       return *o.world().instantiate(o, nullptr).get<ContactJournal>();
     },
     true},
    {"CopyOfABeginCounter",
     [](GameObject& o) -> Component& {
       o.add<BeginOnly>();
       return *o.world().instantiate(o, nullptr).get<BeginOnly>();
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Types, StayListenerTest, ::testing::ValuesIn(kListeners), testing_support::CaseName{});

TEST(StayListenerCount, FollowsAttachCopyAndDestruction) {
  testing_support::Harness h;
  Lines lines;
  engine::World& world = h.world;
  GameObject& a = h.object("A");
  a.add<BoxCollider>(Vec2{1, 1});
  a.add<BeginOnly>();
  EXPECT_EQ(world.contact_stay_listeners(), 0u);
  ContactJournal& journal = a.add<ContactJournal>(&lines, "a");
  EXPECT_EQ(world.contact_stay_listeners(), 1u);
  GameObject& copy = world.instantiate(a, nullptr);
  // The copy brings a journal of its own, making 1 + 1 = 2.
  EXPECT_EQ(world.contact_stay_listeners(), 2u);
  world.destroy(copy);
  EXPECT_EQ(world.contact_stay_listeners(), 2u) << "until the end of the frame";
  // Destruction takes effect when the frame ends, so the count drops only after a step.
  h.step();
  EXPECT_EQ(world.contact_stay_listeners(), 1u);
  journal.set_enabled(false);
  EXPECT_EQ(world.contact_stay_listeners(), 1u) << "a disabled listener is still one";
  world.destroy(journal);
  h.step();
  EXPECT_EQ(world.contact_stay_listeners(), 0u);
}

// A and B touch in a world where nothing listens to stay; a listener comes
// and goes while their contact goes on.
TEST(StayListenerCount, ListenerThatJoinsAnOngoingContactHearsStayFromTheNextStep) {
  testing_support::Harness h;
  Lines lines;
  GameObject& a = h.object("A");
  a.add<BoxCollider>(Vec2{1, 1});
  BeginOnly& begins = a.add<BeginOnly>();
  GameObject& b = h.object("B");
  // Unit boxes at 0 and 0.5 overlap by half their width, and nothing moves them later, so the
  // contact stands throughout the test.
  b.set_local_position({0.5f, 0, 0});
  b.add<BoxCollider>(Vec2{1, 1});
  h.step(3);
  // Three steps give one begin, so the contact is already ongoing when the journal joins below.
  ASSERT_EQ(begins.begins, 1);
  ASSERT_EQ(h.world.contact_stay_listeners(), 0u);
  ContactJournal& journal = b.add<ContactJournal>(&lines, "b");
  h.step(2);
  // Frames 1 to 3 have run, so the first line is from frame 4. It is a stay: the late listener
  // gets no begin for a contact that started without it.
  EXPECT_EQ(lines, (Lines{"4 b stay A", "5 b stay A"}));
  h.world.destroy(journal);
  h.step(2);
  // Two lines from before plus one from frame 6, at whose end the journal goes. Frame 7 adds none.
  EXPECT_EQ(lines.size(), 3u) << "heard once more in the frame it was destroyed";
  EXPECT_EQ(h.world.contact_stay_listeners(), 0u);
  EXPECT_EQ(h.world.service<physics::ContactService>().contact_count(), 1u) << "the contact itself goes on";
}

}  // namespace
