/*
 * Plays scripted touches on a small canvas and checks which objects hear of them, in what order
 * and with what data. A finger sends downs, moves and lifts, the pointer service finds what lies
 * under them, and listeners on the elements write "label:event" lines to one shared journal that
 * the tests compare whole. Because the journal is compared as a sequence, an extra event or a
 * swapped pair fails a test just as a missing event does. The cases run from choosing a handler,
 * through entering, leaving and dragging, to handlers that throw or change during a touch.
 */
#include "platform/ui/pointer_input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;
using ui_scene::Listener;
using Journal = std::vector<std::string>;

namespace {

// Screen pixel of a canvas point on the default 1920 x 1080 screen.
Vec2 px(float x, float y) { return {960 + x, 540 - y}; }

class PointerInputTest : public ::testing::Test {
 protected:
  // The canvas is built in h, so h must stay declared above it: members are initialised in the
  // order of their declaration.
  PointerInputTest() : canvas(ui_scene::canvas(h)) {}
  GameObject& element(const std::string& name, Vec2 at, Vec2 size = {100, 100}, GameObject* parent = nullptr) {
    return ui_scene::element(h, parent ? *parent : canvas.object(), name, at, size);
  }
  // A listener without a label signs with its object's name; a label tells apart several listeners
  // on one object.
  Listener& listen(GameObject& o, unsigned kinds, const std::string& label = "") {
    return o.add<Listener>(&journal, label.empty() ? o.name() : label, kinds);
  }
  ui::PointerInput& input() { return h.world.service<ui::PointerInput>(); }

  Harness h;
  ui::Canvas& canvas;
  ui_scene::Finger finger{h};
  Journal journal;
};

// Each mask holds the event kinds that object answers. A mask of 0 still adds a listener, but one
// that answers nothing, so the event must pass it by.
struct HandlerCase {
  const char* name;
  unsigned on_child, on_parent, on_grandparent;
  Journal expected;
};

class NearestHandler : public PointerInputTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(NearestHandler, EventGoesToTheNearestObjectAtOrAboveTheHitThatAnswersIt) {
  const HandlerCase c = GetParam();
  GameObject& grandparent = element("Grandparent", {0, 0}, {600, 600});
  GameObject& parent = element("Parent", {0, 0}, {400, 400}, &grandparent);
  GameObject& child = element("Child", {0, 0}, {100, 100}, &parent);
  // Spans x 100 to 200, so the tap at 0 misses it. It answers all finger events, and any line from
  // it in the journal would show that events strayed sideways in the tree.
  GameObject& sibling = element("Sibling", {150, 0}, {100, 100}, &parent);
  listen(child, c.on_child);
  listen(parent, c.on_parent);
  listen(grandparent, c.on_grandparent);
  listen(sibling, ui_scene::kAllFingerEvents);
  finger.tap(px(0, 0));
  EXPECT_EQ(journal, c.expected) << c.name;
}

// The handler is looked up for each kind of event separately. In "split" one tap on the child
// sends the press to the parent, the release to the grandparent and the tap to the child itself.
INSTANTIATE_TEST_SUITE_P(
    Chains, NearestHandler,
    ::testing::Values(
        HandlerCase{"hit answers", engine::kPress | engine::kRelease, engine::kPress, 0,
                    {"Child:press", "Child:release"}},
        HandlerCase{"parent answers", engine::kFingerEnter, engine::kPress | engine::kRelease, engine::kPress,
                    {"Child:enter", "Parent:press", "Parent:release"}},
        HandlerCase{"grandparent answers", 0, 0, engine::kTap, {"Grandparent:tap"}},
        HandlerCase{"split", engine::kTap, engine::kPress, engine::kRelease,
                    {"Parent:press", "Grandparent:release", "Child:tap"}},
        HandlerCase{"nobody", 0, 0, 0, {}}),
    testing_support::CaseName{});

// The child is still what the finger hits; only its listener is switched off, so the search goes
// on to the parent as if the child answered nothing.
TEST_F(PointerInputTest, DisabledComponentsGetNothingAndTheEventGoesOnUp) {
  GameObject& parent = element("Parent", {0, 0}, {400, 400});
  GameObject& child = element("Child", {0, 0}, {100, 100}, &parent);
  listen(child, ui_scene::kAllFingerEvents).set_enabled(false);
  listen(parent, engine::kPress | engine::kRelease);
  finger.tap(px(0, 0));
  EXPECT_EQ(journal, (Journal{"Parent:press", "Parent:release"}));
}

// Listeners on one object hear an event in the order they were added, and one that does not answer
// the kind is left out without stopping those after it.
TEST_F(PointerInputTest, EveryAnsweringComponentOfTheHandlerObjectHearsIt) {
  GameObject& a = element("A", {0, 0});
  listen(a, engine::kPress, "first");
  listen(a, engine::kRelease, "release only");
  listen(a, engine::kPress, "second");
  finger.tap(px(0, 0));
  EXPECT_EQ(journal, (Journal{"first:press", "second:press", "release only:release"}));
}

// The first time it is pressed, adds a listener for the same events to its own object.
struct Recruiter : Listener {
  using Listener::Listener;
  // The base call comes first so that this press is in the journal before anything is added.
  void on_press(const engine::PointerEvent& e) override {
    Listener::on_press(e);
    // exchange returns the old flag: false on the first press, which goes on to add a listener,
    // and true on later ones, which stop here. Without it each press would add one more.
    if (std::exchange(recruited, true)) return;
    // Adds a plain Listener, not another Recruiter, so the recruit never adds listeners itself.
    object().add<Listener>(journal, "recruit", kinds);
  }
  bool recruited = false;
};

// The engine's rule for every event hook: one added during a delivery hears the next event, not this one.
TEST_F(PointerInputTest, AComponentAddedByAHandlerHearsTheNextEventNotThisOne) {
  element("A", {0, 0}).add<Recruiter>(&journal, "A", engine::kPress | engine::kRelease);
  // The recruit joins during the press, so the first line it can write is for the release of this
  // same tap.
  finger.tap(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:press", "A:release", "recruit:release"}));
  journal.clear();
  finger.tap(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:press", "recruit:press", "A:release", "recruit:release"}));
}

// B answers both kinds and lies under the finger at the lift, yet stays silent: the release
// follows the press, not the position.
TEST_F(PointerInputTest, ReleaseGoesToThePressedObjectWhereverTheFingerLifts) {
  GameObject& a = element("A", {-300, 0});
  GameObject& b = element("B", {300, 0});
  listen(a, engine::kPress | engine::kRelease);
  listen(b, engine::kPress | engine::kRelease);
  finger.down(px(-300, 0));
  finger.move(px(300, 0));
  finger.up(px(300, 0));
  EXPECT_EQ(journal, (Journal{"A:press", "A:release"}));
  ASSERT_EQ(h.world.find("Canvas/A")->get<Listener>()->seen.size(), 2u);
  EXPECT_EQ(h.world.find("Canvas/A")->get<Listener>()->seen[1].pressed.get(), &a) << "events carry the pressed object";
}

// A spans x -350 to -250 and B 250 to 350, both y -50 to 50. Entering needs no press on the
// element: the finger goes down on empty canvas and slides on.
TEST_F(PointerInputTest, FingerEntersAndExitsAsItSlidesOnAndOff) {
  listen(element("A", {-300, 0}), engine::kFingerEnter | engine::kFingerExit);
  listen(element("B", {300, 0}), engine::kFingerEnter | engine::kFingerExit);
  finger.down(px(0, 300));
  EXPECT_TRUE(journal.empty()) << "down on nothing";
  finger.move(px(-300, 10));
  EXPECT_EQ(journal, (Journal{"A:enter"}));
  finger.move(px(-290, 0));
  EXPECT_EQ(journal, (Journal{"A:enter"})) << "moving on the element neither leaves nor enters it";
  finger.move(px(300, 0));
  EXPECT_EQ(journal, (Journal{"A:enter", "A:exit", "B:enter"}));
  finger.move(px(300, 300));
  EXPECT_EQ(journal, (Journal{"A:enter", "A:exit", "B:enter", "B:exit"}));
  finger.up(px(300, 300));
  EXPECT_EQ(journal.size(), 4u) << "lifting off nothing sends nothing";
}

// Enter comes before press and release before exit, so a handler sees its press and release while
// the finger counts as over it.
TEST_F(PointerInputTest, FingerDownEntersAndLiftingExits) {
  listen(element("A", {0, 0}), engine::kFingerEnter | engine::kFingerExit | engine::kPress | engine::kRelease);
  finger.down(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:enter", "A:press"}));
  finger.up(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:enter", "A:press", "A:release", "A:exit"}));
}

// Moves and a lift without a down before them are dropped, even over an element that answers all
// finger events.
TEST_F(PointerInputTest, AHoveringFingerDoesNotExist) {
  listen(element("A", {0, 0}), ui_scene::kAllFingerEvents);
  finger.move(px(0, 0));
  finger.move(px(10, 0));
  finger.up(px(10, 0));
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(input().finger_down());
}

// The icon covers x -140 to -60 of the button, so the object hit changes on the way. It has no
// listener, and the button above it stays the one entered.
TEST_F(PointerInputTest, SlidingBetweenPartsOfOneElementDoesNotLeaveIt) {
  GameObject& button = element("Button", {0, 0}, {300, 100});
  element("Icon", {-100, 0}, {80, 80}, &button);
  listen(button, engine::kFingerEnter | engine::kFingerExit);
  finger.down(px(100, 0));
  finger.move(px(-100, 0));
  finger.move(px(100, 0));
  EXPECT_EQ(journal, (Journal{"Button:enter"}));
  finger.move(px(0, 300));
  EXPECT_EQ(journal, (Journal{"Button:enter", "Button:exit"}));
}

struct ThresholdCase {
  Vec2 moved;
  bool drags;
};

class DragThreshold : public PointerInputTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The move and the lift share one point, so the lift adds no second drag move to the journal.
TEST_P(DragThreshold, DragBeginsFiveScreenPixelsFromThePressAndCancelsTheTap) {
  const ThresholdCase c = GetParam();
  listen(element("A", {0, 0}), engine::kTap | engine::kDragStart | engine::kDragMove | engine::kDragEnd);
  finger.down(px(0, 0));
  finger.move(px(0, 0) + c.moved);
  EXPECT_EQ(input().dragging(), c.drags);
  finger.up(px(0, 0) + c.moved);
  const Journal expected =
      c.drags ? Journal{"A:drag start", "A:drag move", "A:drag end"} : Journal{"A:tap"};
  EXPECT_EQ(journal, expected);
}

// The distance is the straight line from the press, and exactly five counts: (3, 4) has length 5
// and drags, while 4.9 pixels up is still a tap.
INSTANTIATE_TEST_SUITE_P(Distances, DragThreshold,
                         ::testing::Values(ThresholdCase{{4, 0}, false}, ThresholdCase{{0, -4.9f}, false},
                                           ThresholdCase{{5, 0}, true}, ThresholdCase{{6, 0}, true},
                                           ThresholdCase{{3, 4}, true}, ThresholdCase{{-6, 0}, true}));

// Once begun, a drag lasts until the lift. Coming back to the press point neither ends it nor
// brings the tap back.
TEST_F(PointerInputTest, FingerBackInsideTheThresholdStaysADrag) {
  listen(element("A", {0, 0}), engine::kTap | engine::kDragStart | engine::kDragEnd);
  finger.down(px(0, 0));
  finger.move(px(8, 0));
  finger.move(px(0, 0));
  finger.up(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:drag start", "A:drag end"}));
}

// The move to (2, 0) is under the threshold and sends nothing; (7, 1) is about 7.07 pixels away
// and starts the drag. From there each step is the difference of neighbouring points: (17, -4) -
// (7, 1) = (10, -5), then (400, 300) - (17, -4) = (383, 304).
TEST_F(PointerInputTest, DragStepsCarryTheMovementSinceThePreviousEvent) {
  GameObject& piece = element("Piece", {0, 0}, {200, 200});
  Listener& drag = listen(piece, engine::kDragStart | engine::kDragMove | engine::kDragEnd);
  const Vec2 start = px(0, 0);
  finger.down(start);
  finger.move(start + Vec2{2, 0});
  finger.move(start + Vec2{7, 1});
  finger.move(start + Vec2{17, -4});
  finger.move(start + Vec2{17, -4});
  finger.move(start + Vec2{400, 300});
  finger.up(start + Vec2{410, 300});
  EXPECT_EQ(journal, (Journal{"Piece:drag start", "Piece:drag move", "Piece:drag move", "Piece:drag move",
                              "Piece:drag move", "Piece:drag end"}));
  ASSERT_EQ(drag.seen.size(), 6u);
  EXPECT_EQ(drag.seen[0].delta, (Vec2{7, 1})) << "the first step carries everything since the press";
  EXPECT_EQ(drag.seen[1].delta, (Vec2{7, 1}));
  EXPECT_EQ(drag.seen[2].delta, (Vec2{10, -5}));
  EXPECT_EQ(drag.seen[3].delta, (Vec2{383, 304})) << "a move to the same point is no step; off the element still drags";
  EXPECT_EQ(drag.seen[4].delta, (Vec2{10, 0})) << "the lift's own movement is a last step";
  EXPECT_EQ(drag.seen[4].position, start + Vec2(410, 300));
  EXPECT_EQ(drag.seen[5].delta, (Vec2{0, 0}));
}

// Press and drag may have different owners: the item hears the press, the list above it the drag.
// The item gets no tap, since the drag cancelled it.
TEST_F(PointerInputTest, DragGoesToTheDragHandlerAboveThePressHit) {
  GameObject& list = element("List", {0, 0}, {600, 300});
  GameObject& item = element("Item", {0, 0}, {100, 100}, &list);
  listen(list, engine::kDragMove, "list");
  listen(item, engine::kPress | engine::kTap, "item");
  element("Elsewhere", {0, 400});
  finger.down(px(0, 0));
  finger.move(px(0, 400));
  finger.up(px(0, 400));
  EXPECT_EQ(journal, (Journal{"item:press", "list:drag move"}));
}

// After the switch-off neither the step to 20 nor the drag end arrives, so a handler can't rely on
// a drag end to tidy up after being disabled.
TEST_F(PointerInputTest, DisablingTheDragHandlerMidDragStopsItsSteps) {
  Listener& drag = listen(element("A", {0, 0}), engine::kDragMove | engine::kDragEnd);
  finger.down(px(0, 0));
  finger.move(px(10, 0));
  drag.set_enabled(false);
  finger.move(px(20, 0));
  finger.up(px(20, 0));
  EXPECT_EQ(journal, (Journal{"A:drag move"}));
}

// Two views are checked: the world's input holds the finger's state and position, the pointer
// service the object under it. The lift clears that object but keeps the position.
TEST_F(PointerInputTest, FingerStateIsKeptCurrentForBehaviours) {
  element("A", {0, 0});
  finger.down(px(0, 0));
  EXPECT_TRUE(h.world.input().finger_down());
  EXPECT_EQ(h.world.input().finger_position(), px(0, 0));
  finger.move(px(30, 0));
  EXPECT_EQ(h.world.input().finger_position(), px(30, 0));
  EXPECT_EQ(input().finger_over().get(), h.world.find("Canvas/A"));
  finger.up(px(40, 0));
  EXPECT_FALSE(h.world.input().finger_down());
  EXPECT_EQ(h.world.input().finger_position(), px(40, 0)) << "the last known position stays";
  EXPECT_FALSE(input().finger_over());
}

// The canvas is empty here, so the trace does not depend on anything being hit. The half pixel
// shows that coordinates are not rounded.
TEST_F(PointerInputTest, EachFingerEventIsTraced) {
  finger.down({100, 200});
  finger.move({110, 205.5f});
  finger.up({120, 210});
  const auto events = h.events("input");
  ASSERT_EQ(events.size(), 3u);
  const char* types[] = {"down", "move", "up"};
  const Vec2 points[] = {{100, 200}, {110, 205.5f}, {120, 210}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].text("type"), types[i]);
    EXPECT_EQ(events[i].number("x"), points[i].x);
    EXPECT_EQ(events[i].number("y"), points[i].y);
  }
}

// Throws from its press; the rest of the touch goes on.
struct Faulty : engine::Component {
  int releases = 0;
  unsigned handled_events() const override { return engine::kPress | engine::kRelease; }
  // The exception must be caught around this one call. If it escaped, the tap would break off and
  // the release below would never be counted.
  void on_press(const engine::PointerEvent&) override { throw std::runtime_error("pressed badly"); }
  void on_release(const engine::PointerEvent&) override { ++releases; }
};

// The single error line names the event, the object's path and the exception's text. One release
// shows that the object stays the pressed one although its press threw.
TEST_F(PointerInputTest, AThrowingHandlerCostsOneErrorLine) {
  Faulty& faulty = element("A", {0, 0}).add<Faulty>();
  finger.tap(px(0, 0));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Exception in press of"));
  EXPECT_TRUE(h.logged("Canvas/A': pressed badly"));
  EXPECT_EQ(faulty.releases, 1);
}

// The order matters: the old touch is closed with its release and exit before the new one enters
// and presses, so two touches never overlap.
TEST_F(PointerInputTest, ADownWithoutALiftEndsTheOldTouchFirst) {
  listen(element("A", {-300, 0}), engine::kPress | engine::kRelease | engine::kFingerExit);
  listen(element("B", {300, 0}), engine::kPress | engine::kFingerEnter);
  finger.down(px(-300, 0));
  finger.down(px(300, 0));
  EXPECT_EQ(journal, (Journal{"A:press", "A:release", "A:exit", "B:enter", "B:press"}));
}

// Moving A to x 450 to 550 sends nothing by itself. The lift looks again at what lies under the
// finger, finds A gone and sends the exit.
TEST_F(PointerInputTest, AnElementThatMovesAwayUnderAStillFingerIsLeftOnTheNextEvent) {
  GameObject& a = element("A", {0, 0});
  listen(a, engine::kFingerExit | engine::kTap);
  finger.down(px(0, 0));
  a.get<ui::RectTransform>()->set_anchored_position({500, 0});
  finger.up(px(0, 0));
  EXPECT_EQ(journal, (Journal{"A:exit"})) << "no tap: the finger lifted off it";
}

}  // namespace
