/*
 * Checks which lifecycle hooks a component gets, in what order and in which frame. A test
 * component appends each hook to a journal shared by the fixture, and may then run a callback that
 * changes the world in the middle of that hook. The tests build objects, step frames and compare
 * the journal with the expected sequence: created once, enabled and disabled as the state changes,
 * started once before the first frame hook, destroyed at the end of a frame.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.h"

using engine::GameObject;
using testing_support::Harness;

namespace {

// Writes every lifecycle call as "name:hook" into a shared journal.
struct Recorder : engine::Component {
  Recorder(std::vector<std::string>* journal_, std::string label_) : journal(journal_), label(std::move(label_)) {}
  std::vector<std::string>* journal;
  std::string label;
  // Runs after the entry is written, so hooks it triggers at once are journalled behind the one
  // that caused them.
  std::function<void(Recorder&, const std::string&)> on_hook;

  void note(const std::string& hook) {
    journal->push_back(label + ":" + hook);
    if (on_hook) on_hook(*this, hook);
  }
  void on_created() override { note("created"); }
  void on_enabled() override { note("enabled"); }
  void on_started() override { note("started"); }
  void on_frame() override { note("frame"); }
  void on_disabled() override { note("disabled"); }
  void on_destroyed() override { note("destroyed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  Recorder& recorder(GameObject& o, const std::string& label) {
    return o.add<Recorder>(&journal, label);
  }
  Harness h;
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, SceneBuildCreatesParentsBeforeChildrenThenStartsBeforeFirstFrame) {
  // Hooks are held back until the build callback returns, so a component can be set up or switched
  // off before its first hook runs.
  h.world.build([&] {
    GameObject& a = h.object("A");
    recorder(a, "a");
    GameObject& b = h.object("B", &a);
    recorder(b, "b");
    EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "b:created", "b:enabled"}));
  journal.clear();
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:started", "b:started", "a:frame", "b:frame"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveIsCreatedWhenFirstShown) {
  GameObject* hidden = nullptr;
  h.world.build([&] {
    hidden = &h.object("Hidden");
    // Inactive before any hook can run, so three frames pass without even a created entry.
    hidden->set_active(false);
    recorder(*hidden, "h");
  });
  h.step(3);
  EXPECT_TRUE(journal.empty());
  hidden->set_active(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"h:created", "h:enabled"}));
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"h:created", "h:enabled", "h:started", "h:frame"}));
  journal.clear();
  hidden->set_active(false);
  hidden->set_active(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"h:disabled", "h:enabled"})) << "created and started run once";
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotEnabledStartedOrUpdated) {
  Recorder* r = nullptr;
  h.world.build([&] {
    r = &recorder(h.object("A"), "a");
    r->set_enabled(false);
  });
  h.step(2);
  // Creation depends on the object being active, not on the component being enabled.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created"}));
  r->set_enabled(true);
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:started", "a:frame"}));
}

TEST_F(LifecycleTest, DisablingAnotherBehaviourInsideEnabledSkipsItsEnable) {
  h.world.build([&] {
    GameObject& o = h.object("A");
    Recorder& first = recorder(o, "first");
    Recorder& second = recorder(o, "second");
    // The first component's enable comes before the second's turn, so the second is still created
    // but gets neither enabled nor disabled, and later no start or frame.
    first.on_hook = [&second](Recorder&, const std::string& hook) {
      if (hook == "enabled") second.set_enabled(false);
    };
  });
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first:created", "first:enabled", "second:created",
                                               "first:started", "first:frame"}));
}

TEST_F(LifecycleTest, HidingOwnObjectDuringFrameDisablesAtOnceAndStopsUpdates) {
  h.world.build([&] {
    Recorder& r = recorder(h.object("A"), "a");
    r.on_hook = [](Recorder& self, const std::string& hook) {
      // a:disabled is journalled inside this call; the two remaining frames add nothing.
      if (hook == "frame") self.object().set_active(false);
    };
  });
  h.step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "a:started", "a:frame", "a:disabled"}));
}

TEST_F(LifecycleTest, BehaviourEnabledDuringUpdateStartsNextFrame) {
  Recorder* late = nullptr;
  h.world.build([&] {
    GameObject& o = h.object("A");
    Recorder& trigger = recorder(o, "t");
    late = &recorder(o, "late");
    late->set_enabled(false);
    // Starts run ahead of the frame hooks, so a component enabled from a frame hook has missed
    // this frame's starts and waits for the next frame for both.
    trigger.on_hook = [&late](Recorder&, const std::string& hook) {
      if (hook == "frame") late->set_enabled(true);
    };
  });
  journal.clear();
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"t:started", "t:frame", "late:enabled"}));
  journal.clear();
  h.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"late:started", "t:frame", "late:frame"}));
}

TEST_F(LifecycleTest, ComponentAddedToLiveObjectIsCreatedAndEnabledAtOnce) {
  GameObject& o = h.object("Runtime");
  recorder(o, "r");
  EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:enabled"}));
}

TEST_F(LifecycleTest, DestructionHappensAtEndOfFrameAndHandlesThenReadEmpty) {
  GameObject& o = h.object("Doomed");
  Recorder& r = recorder(o, "d");
  engine::ObjectRef object_ref = o.ref();
  engine::Ref<Recorder> component_ref = r.self<Recorder>();
  bool found_after_request = false;
  r.on_hook = [&](Recorder& self, const std::string& hook) {
    if (hook != "frame") return;
    // After this request find() and the handle still reach the object on the next line; both
    // handles are empty once step() returns.
    self.world().destroy(self.object());
    found_after_request = self.world().find("Doomed") != nullptr && object_ref;
  };
  const std::size_t before = h.world.object_count();
  h.step();
  EXPECT_TRUE(found_after_request) << "still found and counted until the end of the frame";
  EXPECT_FALSE(object_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_EQ(h.world.object_count(), before - 1);
  EXPECT_EQ(journal.back(), "d:destroyed");
  EXPECT_EQ(journal[journal.size() - 2], "d:disabled");
}

TEST_F(LifecycleTest, ReusedSlotDoesNotRevivePreviousHandles) {
  GameObject& first = h.object("First");
  engine::ObjectRef old_ref = first.ref();
  h.world.destroy(first);
  h.step();
  GameObject& second = h.object("Second");
  // Without the reused index the check below would not show that a handle tells the old occupant
  // of a slot from the new one.
  EXPECT_EQ(second.ref().id().index, old_ref.id().index) << "the slot is reused";
  EXPECT_FALSE(old_ref);
  EXPECT_THROW((void)old_ref->name(), engine::EmptyHandleError);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject& o = h.object("Keeper");
  Recorder& r = recorder(o, "k");
  // Destroying through the component reference removes just that component, again at the end of
  // the frame.
  h.world.destroy(r);
  h.step();
  EXPECT_EQ(o.components().size(), 0u);
  EXPECT_TRUE(o.ref());
  EXPECT_EQ(journal.back(), "k:destroyed");
}

}  // namespace

namespace {

// A frame hook declared by a base class: components of the derived type have
// it too, and so do their copies.
struct Counting : engine::Component {
  int frames = 0;
  void on_frame() override { ++frames; }
};
struct DerivedCounting : Counting {};

TEST(FrameHookTest, HookDeclaredByABaseClassRunsForTheDerivedTypeAndItsCopies) {
  Harness h;
  GameObject& original = h.object("Original");
  DerivedCounting& counted = original.add<DerivedCounting>();
  // The copy is a separate component with its own counter, so each reaches 3.
  GameObject& copy = h.world.instantiate(original, nullptr);
  h.step(3);
  EXPECT_EQ(counted.frames, 3);
  EXPECT_EQ(copy.get<DerivedCounting>()->frames, 3);
}

}  // namespace

TEST_F(LifecycleTest, BehaviourSwitchedOffAndOnMissesOnlyTheFramesBetween) {
  GameObject& o = h.object("O");
  Recorder& r = recorder(o, "r");
  h.step();
  journal.clear();
  r.set_enabled(false);
  h.step(2);
  r.set_enabled(true);
  h.step();
  o.set_active(false);
  h.step();
  o.set_active(true);
  h.step();
  // Two frames pass while the component is off and one while the object is inactive, with no entry
  // for them. There is no second started, as that hook ran before the journal was cleared.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:disabled", "r:enabled", "r:frame", "r:disabled", "r:enabled",
                                               "r:frame"}));
}

// A behaviour destroyed during the frame still has this frame's update (the
// destruction happens at its end); the others keep their order after it, and one
// added meanwhile joins at the end.
TEST_F(LifecycleTest, DestroyedDuringTheFrameKeepsThatFrameAndTheOthersKeepTheirOrder) {
  GameObject& o = h.object("O");
  Recorder& a = recorder(o, "a");
  Recorder& b = recorder(o, "b");
  recorder(h.object("C"), "c");
  h.step();
  journal.clear();
  a.on_hook = [&](Recorder&, const std::string& hook) {
    // The first step was frame 1, so this acts once, in frame 2, and not again in frame 3.
    if (hook != "frame" || h.world.time().frame != 2) return;
    h.world.destroy(b);
    // D is created and enabled inside a's frame hook, but its start and first frame hook come in
    // frame 3.
    recorder(h.object("D"), "d");
  };
  h.step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "d:created", "d:enabled", "b:frame", "c:frame",
                                               "b:disabled", "b:destroyed", "d:started", "a:frame", "c:frame",
                                               "d:frame"}));
}
