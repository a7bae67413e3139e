/*
 * Taps and slides a simulated finger over buttons on a test canvas and checks which click actions
 * run. The fixture's buttons carry an action that appends the button's name to a shared list, so a
 * test reads its result as the sequence of names in that list. Two parameterised suites cover
 * finger paths and the ways a button can refuse a click. The remaining tests look at what happens
 * inside one click (order, exceptions, tracing, a list cleared midway) and at how presses and
 * drags affect the button.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/canvas_group.h"
#include "tests/platform/ui/ui_scene.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::Harness;

namespace {

// Turns an offset from the screen centre, y up, into a screen pixel, y down: px(0, 300) is (960,
// 240), above the centre. The constants assume a 1920 x 1080 screen at scale factor 1.
Vec2 px(float x, float y) { return {960 + x, 540 - y}; }

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() : canvas(ui_scene::canvas(h)) {}
  // The recorded text is the bare name, while the action itself is called name + "Clicked". The
  // lambda copies the name because it runs long after this call has returned.
  ui::Button& button(const std::string& name, Vec2 at) {
    ui::Button& b = ui_scene::element(h, canvas.object(), name, at).add<ui::Button>();
    b.add_action(name + "Clicked", [this, name] { clicks.push_back(name); });
    return b;
  }
  // Must stay declared before canvas and finger: members are initialised in declaration order, and
  // both are built from it.
  Harness h;
  ui::Canvas& canvas;
  ui_scene::Finger finger{h};
  std::vector<std::string> clicks;
};

struct PathCase {
  const char* name;
  std::vector<Vec2> path;  // down at the first point, moves, up at the last
  std::vector<std::string> expected;
};

class ClickPaths : public ButtonTest, public ::testing::WithParamInterface<PathCase> {};

// In "small wobble" the farthest point is (3, 2) from the press, about 3.6 pixels, so it still
// counts as a tap. "slid away and back" lifts on the button it pressed, yet 600 pixels of travel
// have made it a drag and nothing runs.
TEST_P(ClickPaths, ClickOnlyWhenDownAndUpLandOnTheSameButtonWithoutADrag) {
  const PathCase c = GetParam();
  button("Left", {-300, 0});
  button("Right", {300, 0});
  finger.down(c.path.front());
  // Sends only the points between the first and the last. A two-point path therefore has no move
  // at all, and the finger jumps straight to where it lifts.
  for (std::size_t i = 1; i + 1 < c.path.size(); ++i) finger.move(c.path[i]);
  finger.up(c.path.back());
  EXPECT_EQ(clicks, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ClickPaths,
    ::testing::Values(PathCase{"tap", {px(-300, 0), px(-300, 0)}, {"Left"}},
                      PathCase{"small wobble", {px(-300, 0), px(-297, 2), px(-298, 0)}, {"Left"}},
                      PathCase{"down and up on different buttons", {px(-300, 0), px(300, 0)}, {}},
                      PathCase{"slid away and back", {px(-300, 0), px(300, 0), px(-300, 0)}, {}},
                      PathCase{"up on nothing", {px(-300, 0), px(0, 300)}, {}},
                      PathCase{"down on nothing, up on a button", {px(0, 300), px(-300, 0)}, {}}),
    testing_support::CaseName{});

struct RefusalCase {
  const char* name;
  void (*refuse)(ui::Button&);
};

class RefusedClicks : public ButtonTest, public ::testing::WithParamInterface<RefusalCase> {};

// The refusal has to hold on both routes, the finger's tap and a direct call to click(). The trace
// must stay empty too, so a refused click leaves no "click" event behind.
TEST_P(RefusedClicks, ButtonThatCannotBeClickedRunsNothing) {
  ui::Button& b = button("B", {0, 0});
  GetParam().refuse(b);
  finger.tap(px(0, 0));
  b.click();
  EXPECT_TRUE(clicks.empty()) << GetParam().name;
  EXPECT_TRUE(h.events("click").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedClicks,
    ::testing::Values(RefusalCase{"not_interactable", [](ui::Button& b) { b.interactable = false; }},
                      RefusalCase{"disabled", [](ui::Button& b) { b.set_enabled(false); }},
                      RefusalCase{"hidden", [](ui::Button& b) { b.object().set_active(false); }},
                      RefusalCase{"group_not_interactable",
                                  [](ui::Button& b) {
                                    // The group goes on the canvas object, the button's parent, so
                                    // the refusal comes from above while the button's own flag is
                                    // untouched.
                                    b.object().parent()->add<ui::CanvasGroup>().interactable = false;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ButtonBecomesClickableAgain) {
  ui::Button& b = button("B", {0, 0});
  b.interactable = false;
  finger.tap(px(0, 0));
  b.interactable = true;
  finger.tap(px(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(ButtonTest, ThrowingActionIsOneErrorLineAndTheNextActionStillRuns) {
  // Built without the fixture's button() helper, whose own recording action would otherwise appear
  // first in the list.
  ui::Button& b = ui_scene::element(h, canvas.object(), "Play", {0, 0}).add<ui::Button>();
  b.add_action("First", [this] { clicks.push_back("first"); });
  b.add_action("Broken", [] { throw std::runtime_error("no level"); });
  b.add_action("Last", [this] { clicks.push_back("last"); });
  finger.tap(px(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Broken"));
  EXPECT_TRUE(h.logged("Canvas/Play': no level"));
}

TEST_F(ButtonTest, EachActionIsTracedAsAClickBeforeItRuns) {
  ui::Button& b = ui_scene::element(h, canvas.object(), "Menu", {0, 0}).add<ui::Button>();
  std::vector<std::size_t> traced_when_running;
  // Each action stores how many click events exist at the moment it runs. The counts 1 and 2 show
  // that an action's trace line is written just before that action, rather than all lines coming
  // first (2, 2) or afterwards (0, 1).
  for (const char* name : {"OpenShop", "PlaySound"})
    b.add_action(name, [&] { traced_when_running.push_back(h.events("click").size()); });
  finger.tap(px(0, 0));
  const auto events = h.events("click");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text("object"), "Canvas/Menu");
  EXPECT_EQ(events[0].text("action"), "OpenShop");
  EXPECT_EQ(events[1].text("action"), "PlaySound");
  EXPECT_EQ(traced_when_running, (std::vector<std::size_t>{1, 2}));
}

// The list holds three actions: the helper's, "Reset" and "Never". "Reset" empties the list while
// it is being run, so the click must stop there without touching the removed entries.
TEST_F(ButtonTest, ActionThatClearsTheListEndsTheClickSafely) {
  ui::Button& b = button("B", {0, 0});
  b.add_action("Reset", [&b] { b.on_click.clear(); });
  b.add_action("Never", [this] { clicks.push_back("never"); });
  finger.tap(px(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
  EXPECT_TRUE(b.on_click.empty());
}

TEST_F(ButtonTest, PressedWhileTheFingerIsDownOnIt) {
  ui::Button& b = button("B", {0, 0});
  finger.down(px(0, 0));
  EXPECT_TRUE(b.is_pressed());
  finger.move(px(0, 300));
  EXPECT_FALSE(b.is_pressed()) << "sliding off lets it go";
  finger.up(px(0, 300));
  finger.down(px(0, 0));
  finger.up(px(0, 0));
  EXPECT_FALSE(b.is_pressed());
}

TEST_F(ButtonTest, ButtonInsideADraggedListDoesNotClick) {
  struct DragSink : engine::Component {
    // Answering only drag moves makes the list the drag handler for a touch on the item, while the
    // other events are left to the button.
    unsigned handled_events() const override { return engine::kDragMove; }
  };
  GameObject& list = ui_scene::element(h, canvas.object(), "List", {0, 0}, {800, 300});
  list.add<DragSink>();
  ui::Button& item = ui_scene::element(h, list, "Item", {0, 0}).add<ui::Button>();
  item.add_action("Pick", [this] { clicks.push_back("pick"); });
  finger.down(px(0, 0));
  // Thirty pixels are enough to start a drag. The finger then returns to the press point and lifts
  // on the item, so only the drag can be what cancels the click.
  finger.move(px(30, 0));
  finger.move(px(0, 0));
  finger.up(px(0, 0));
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
