// The one rule for delivering an event hook to an object's live components,
// whatever the first hook does to the object and its components meanwhile.
#include "platform/engine/hook_delivery.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using engine::Component;
using engine::GameObject;
using testing_support::Harness;
using Journal = std::vector<std::string>;

// Notes its label when the hook reaches it, then does what its case asks, once.
struct Hearer : Component {
  Hearer(Journal* journal_, std::string label_) : journal(journal_), label(std::move(label_)) {}
  Journal* journal;
  std::string label;
  std::function<void(Hearer&)> act;

  void hear() {
    journal->push_back(label);
    if (auto once = std::exchange(act, {})) once(*this);
  }
};

// An object with three hearers, A, B and C, in that order.
struct Scene {
  Scene() : object(h.object("Thing")), ref(object.ref()) {
    for (const char* label : {"A", "B", "C"}) hearers.push_back(&object.add<Hearer>(&journal, label));
  }
  // One delivery to the object; the labels it reached.
  Journal deliver() {
    journal.clear();
    engine::deliver_hook(h.world, ref, "heard", [](Component& c) {
      if (auto* hearer = dynamic_cast<Hearer*>(&c)) hearer->hear();
    });
    return journal;
  }

  Harness h;
  GameObject& object;
  engine::ObjectRef ref;  // outlives the object
  std::vector<Hearer*> hearers;
  Journal journal;
};

class HookDeliveryTest : public ::testing::Test {
 protected:
  Scene scene;
};

struct DuringCase {
  std::string name;
  std::function<void(Scene&, Hearer& first)> act;
  Journal heard;        // by the delivery during which the first hearer acts
  Journal heard_after;  // by the next one, after the frame has ended
  int errors = 0;
};
void PrintTo(const DuringCase& c, std::ostream* out) { *out << c.name; }

class DeliveryWhileItRuns : public HookDeliveryTest, public ::testing::WithParamInterface<DuringCase> {};

TEST_P(DeliveryWhileItRuns, ReachesTheComponentsTheObjectBeganWithThatAreStillLive) {
  scene.hearers[0]->act = [this](Hearer& first) { GetParam().act(scene, first); };
  EXPECT_EQ(scene.deliver(), GetParam().heard);
  scene.h.step();
  EXPECT_EQ(scene.deliver(), GetParam().heard_after);
  EXPECT_EQ(scene.h.count_log(engine::LogLevel::error), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeliveryWhileItRuns,
    ::testing::Values(
        DuringCase{"nothing", [](Scene&, Hearer&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        DuringCase{"adds a component",
                   [](Scene& t, Hearer&) { t.object.add<Hearer>(&t.journal, "New"); },
                   {"A", "B", "C"},
                   {"A", "B", "C", "New"}},
        DuringCase{"disables a later one", [](Scene& t, Hearer&) { t.hearers[2]->set_enabled(false); },
                   {"A", "B"},
                   {"A", "B"}},
        DuringCase{"disables itself after its call", [](Scene&, Hearer& first) { first.set_enabled(false); },
                   {"A", "B", "C"},
                   {"B", "C"}},
        DuringCase{"destroys a later one", [](Scene& t, Hearer&) { t.h.world.destroy(*t.hearers[1]); },
                   {"A", "B", "C"},
                   {"A", "C"}},
        DuringCase{"deactivates the object", [](Scene& t, Hearer&) { t.object.set_active(false); },
                   {"A"},
                   {}},
        DuringCase{"destroys the object", [](Scene& t, Hearer&) { t.h.world.destroy(t.object); },
                   {"A", "B", "C"},
                   {}},
        DuringCase{"throws", [](Scene&, Hearer&) { throw std::runtime_error("broken"); },
                   {"A", "B", "C"},
                   {"A", "B", "C"},
                   1}),
    testing_support::CaseName{});

TEST_F(HookDeliveryTest, OnlyTheComponentsPickedAreCalled) {
  engine::deliver_hook(
      scene.h.world, scene.object.ref(), "heard",
      [](const Component& c) { return dynamic_cast<const Hearer&>(c).label != "B"; },
      [](Component& c) { dynamic_cast<Hearer&>(c).hear(); });
  EXPECT_EQ(scene.journal, (Journal{"A", "C"}));
}

TEST_F(HookDeliveryTest, AThrowingHookIsOneErrorLineNamingItsObjectAndWhat) {
  scene.hearers[1]->act = [](Hearer&) { throw std::runtime_error("broken"); };
  scene.deliver();
  ASSERT_EQ(scene.h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(scene.h.logged("Exception in heard of")) << scene.h.log.back().text;
  EXPECT_TRUE(scene.h.logged("'Thing': broken")) << scene.h.log.back().text;
}

}  // namespace
