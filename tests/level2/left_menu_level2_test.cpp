/*
 * Plays Level 2 from the opening menu to the finishing show on a scripted scene and checks what
 * each press or report changes. ControllerScene builds the objects and wires them to one
 * controller; a test then alternates press and report through the three preparation steps, or lets
 * prepare do so, and goes on to the decorating tools and Done. press and report each advance one
 * frame, so a run_for after them starts counting a frame late. Results are read from active flags,
 * playing tweens, log lines and recorded cues. The last two tests drive Level2Load in the same
 * world without the menu.
 */
#include "level2/LeftMenuLevel2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level2/BotomBarLevel2.h"
#include "level2/Level2Load.h"
#include "platform/engine/checked.h"
#include "platform/fx/particle_system.h"
#include "platform/ui/scroll_view.h"
#include "tests/level2/level2_world.h"
#include "tests/support/case_name.h"

using engine::GameObject;
using level2_testing::playing;

namespace {

constexpr double kDt = testing_support::Harness::kDt;
constexpr int kButtons = 6;  // three preparation steps, three decorating tools

// The Level 2 step controller with everything it touches: one pouch with its two
// children, the three preparation tools, six menu buttons, the bottom bar with a
// page per button, two decorating tools, the finishing show and the overlay.
struct ControllerScene {
  // The records are made before the scene and outside it, so a second load_scene_now rebuilds the
  // scene's objects while h.state() still reads the same game state. The scene callback captures
  // this, so a ControllerScene must stay at one address.
  explicit ControllerScene(bool with_overlay = true) {
    h.add_records();
    h.world.scenes().add("Level2", [this, with_overlay](engine::World&) { build(with_overlay); });
    h.world.load_scene_now(0);
    h.step();
  }

  // Runs again on each load of the scene. Every pointer is overwritten and every vector emptied
  // before it is filled, otherwise index k would still reach an object of the previous load.
  void build(bool with_overlay) {
    if (with_overlay) h.add_overlay();
    menu = &h.object("LeftMenu");
    level2_testing::add_tweens(*menu, {"Open", "Close"});
    buttons.clear();
    for (int k = 0; k < kButtons; ++k)
      buttons.push_back(&level2_testing::add_step_button(h.world, "Button" + std::to_string(k), *menu));
    GameObject& pouch = h.object("Case0");
    first = &h.object("First", &pouch);
    second = &h.object("Second", &pouch);
    first->set_active(false);
    second->set_active(false);
    tools.clear();
    for (int k = 0; k < 3; ++k) {
      tools.push_back(&h.object("Tool" + std::to_string(k)));
      tools.back()->set_active(false);
    }
    bar_object = &h.object("BottomMenu");
    level2_testing::add_tweens(*bar_object, {"Open", "Close"});
    bar_object->add<ui::ScrollView>();
    bar = &bar_object->add<BotomBarLevel2>();
    pages.clear();
    for (int k = 0; k < kButtons; ++k) {
      // Page k answers to button k, so tests can compare the numbers from shown_pages with those
      // from pressable and highlighted directly.
      pages.push_back(&h.object("Page" + std::to_string(k), bar_object));
      pages.back()->set_active(false);
      bar->BottomMenu.push_back(pages.back()->ref());
    }
    bar_object->set_active(false);
    working.clear();
    for (const char* name : {"Bottle", "Glitter"}) {
      working.push_back(&h.object(name));
      level2_testing::add_tweens(*working.back(), {"Close"});
    }
    done = &level2_testing::add_step_button(h.world, "Done", h.object("DoneHolder"));
    // Done starts unlike what done_available asks for in both respects, the disabled button and
    // the faint colour, so a controller that changed only one of them would still be caught.
    done->get<ui::Image>()->color = {1, 1, 1, 0.5f};
    done->get<ui::Button>()->set_enabled(false);
    level2_testing::add_tweens(*done, {"Done"});
    add_show();
    controller = &menu->add<LeftMenuLevel2>();
    LeftMenuLevel2& c = *controller;
    c.Cases = {pouch.ref()};
    for (GameObject* t : tools) c.Tools.push_back(t->ref());
    for (GameObject* b : buttons) c.Buttons.push_back(b->ref());
    c.BottomMenu = bar_object->ref();
    c.DoneButton = done->ref();
    for (GameObject* w : working) c.WorkingTools.push_back(w->ref());
    c.Capture = capture->ref();
    c.Next = next->ref();
    c.Back = back->ref();
    c.Case = case_->ref();
    tool_choice = &h.object("ToolChoice", menu);
    tool_choice->set_active(false);
    c.ToolChoice = tool_choice->ref();
    for (fx::ParticleSystem* p : win) c.WinParticles.push_back(p->self<fx::ParticleSystem>());
  }

  void add_show() {
    case_ = &h.object("Case");
    level2_testing::add_tweens(*case_, {"Done"});
    back = &h.object("Back");
    level2_testing::add_tweens(*back, {"Back"});
    capture = &h.object("Capture");
    next = &h.object("Next");
    capture->set_active(false);
    next->set_active(false);
    win.clear();
    for (int k = 0; k < 2; ++k) win.push_back(&h.object("Win" + std::to_string(k)).add<fx::ParticleSystem>());
  }

  // A button counts only if its own object is active and its Button is enabled. The decorating
  // phase hides the step buttons instead of relying on the enabled flag alone, so both have to be
  // asked.
  std::vector<int> pressable() const {
    std::vector<int> out;
    for (int k = 0; k < kButtons; ++k) {
      const GameObject& b = *buttons[static_cast<std::size_t>(k)];
      if (b.active_self() && b.get<ui::Button>()->enabled()) out.push_back(k);
    }
    return out;
  }
  // Child 1 of a step button is the pulsing ring and child 0 the mark of a pressed button; the
  // tests rely on this child order throughout.
  std::vector<int> highlighted() const {
    std::vector<int> out;
    for (int k = 0; k < kButtons; ++k)
      if (buttons[static_cast<std::size_t>(k)]->child(1).get<fx::Animator>()->enabled()) out.push_back(k);
    return out;
  }
  std::vector<int> shown_pages() const {
    std::vector<int> out;
    for (int k = 0; k < kButtons; ++k)
      if (pages[static_cast<std::size_t>(k)]->active_self()) out.push_back(k);
    return out;
  }
  // Steps are reported counting from 1 while buttons count from 0: the work begun by press(0) ends
  // with report(1).
  void report(int step) {
    controller->report_step(step);
    h.step();
  }
  void press(int i) {
    controller->ButtonClick(i);
    h.step();
  }
  // Through the three preparation steps to the decorating phase, with the time
  // the tools take (the towel page, opened in step 1, has long stopped switching).
  void prepare() {
    // The second of waiting in each round also lets the page opened by press(1) finish its switch
    // before a decorating press can ask for another one.
    for (int step = 0; step < 3; ++step) {
      press(step);
      h.run_for(1.0);
      report(step + 1);
    }
  }
  bool done_available() const {
    return done->get<ui::Button>()->enabled() && done->get<ui::Image>()->color == engine::Color{255, 255, 255, 1};
  }

  level2_testing::Level2World h;
  LeftMenuLevel2* controller = nullptr;
  BotomBarLevel2* bar = nullptr;
  GameObject *menu = nullptr, *first = nullptr, *second = nullptr, *bar_object = nullptr, *done = nullptr;
  GameObject *case_ = nullptr, *back = nullptr, *capture = nullptr, *next = nullptr, *tool_choice = nullptr;
  std::vector<GameObject*> buttons, tools, pages, working;
  std::vector<fx::ParticleSystem*> win;
};

// No press has been made yet, so all of this comes from the controller's own start in the single
// frame the constructor runs.
TEST(LeftMenuLevel2, AtSceneStartOnlyButtonZeroIsPressableAndPulsesAndTheMenuOpens) {
  ControllerScene s;
  EXPECT_EQ(s.pressable(), (std::vector<int>{0}));
  EXPECT_EQ(s.highlighted(), (std::vector<int>{0}));
  EXPECT_TRUE(playing(*s.menu, "Open"));
  EXPECT_EQ(engine::instance_of<LeftMenuLevel2>(s.h.world).get(), s.controller);
  EXPECT_TRUE(s.h.logged("0"));
}

TEST(LeftMenuLevel2, EachReportMakesTheNextPreparationButtonTheOnlyPressableOne) {
  ControllerScene s;
  for (int step = 0; step < 3; ++step) {
    s.press(step);
    s.report(step + 1);
    // The third report starts the decorating phase, which frees several buttons at once, so the
    // single next button is checked only after reports 1 and 2.
    if (step < 2) {
      EXPECT_EQ(s.pressable(), (std::vector<int>{step + 1})) << step;
      EXPECT_EQ(s.highlighted(), (std::vector<int>{step + 1})) << step;
      EXPECT_FALSE(s.buttons[static_cast<std::size_t>(step)]->child(0).active_self()) << "marker reset";
    }
  }
}

TEST(LeftMenuLevel2, TheDecoratingPhaseHidesTheStepButtonsAndFreesEveryToolButtonRingingTheFirst) {
  ControllerScene s;
  // Leaves a waiting button's ring as if its pulse had been cut off halfway. The reset has to
  // bring x and y back to 1 but keep z, and the odd 0.7 shows whether z was overwritten.
  s.buttons[4]->child(1).set_local_scale({1.3f, 1.2f, 0.7f});
  s.prepare();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(s.buttons[static_cast<std::size_t>(k)]->active_self()) << k;
  EXPECT_EQ(s.pressable(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(s.highlighted(), (std::vector<int>{3})) << "the tool to use next";
  EXPECT_EQ(s.buttons[4]->child(1).local_scale(), (engine::Vec3{1, 1, 0.7f}));
  EXPECT_TRUE(s.h.logged("EnableWorkingButtons"));
}

// Each press has its own effect on the pouch: the first shows First, the second opens the bar on
// page 1, and the third swaps First for Second and keeps First in PreviousObject.
TEST(LeftMenuLevel2, PreparationPressesShowTheirToolAndThePouchPartsOfTheirStep) {
  ControllerScene s;
  s.press(0);
  EXPECT_TRUE(s.tools[0]->active_self());
  EXPECT_TRUE(s.buttons[0]->child(0).active_self());
  EXPECT_TRUE(s.first->active_self());
  EXPECT_TRUE(playing(*s.menu, "Close"));
  EXPECT_FALSE(s.bar_object->active_self());
  s.report(1);
  s.press(1);
  EXPECT_TRUE(s.tools[1]->active_self());
  EXPECT_TRUE(s.bar_object->active_self());
  EXPECT_TRUE(playing(*s.bar_object, "Open"));
  EXPECT_EQ(s.shown_pages(), (std::vector<int>{1}));
  EXPECT_EQ(s.bar_object->get<ui::ScrollView>()->content, s.pages[1]->ref());
  s.report(2);
  s.press(2);
  EXPECT_TRUE(s.tools[2]->active_self());
  EXPECT_TRUE(s.second->active_self());
  EXPECT_FALSE(s.first->active_self());
  EXPECT_EQ(s.controller->PreviousObject, s.first->ref());
}

TEST(LeftMenuLevel2, ADecoratingPressClosesTheToolsThenOpensItsPageAfterASecond) {
  ControllerScene s;
  s.prepare();
  s.press(3);
  EXPECT_TRUE(playing(*s.working[0], "Close"));
  EXPECT_TRUE(s.buttons[3]->child(0).active_self());
  EXPECT_EQ(s.highlighted(), (std::vector<int>{4})) << "the ring moves on to the next tool";
  // check and Check are two separate members that differ only in case: the first is read right
  // after the press, the second half a second later.
  EXPECT_FALSE(s.controller->check);
  EXPECT_FALSE(playing(*s.bar_object, "Close")) << "the first tool opens without closing the bar";
  s.h.run_for(0.5);
  EXPECT_FALSE(s.working[0]->active_self());
  EXPECT_TRUE(s.controller->Check);
  // Page 1 has been open since the second preparation step. It must stay until the full second is
  // over, so the halfway look proves that the switch is delayed and not done at the press.
  EXPECT_EQ(s.shown_pages(), (std::vector<int>{1})) << "the towel page until the switch";
  s.h.run_for(0.5);
  EXPECT_EQ(s.shown_pages(), (std::vector<int>{3}));
  EXPECT_TRUE(s.h.state().LeftDone);
  EXPECT_TRUE(playing(*s.bar_object, "Open"));
}

TEST(LeftMenuLevel2, LaterSwitchesCloseTheBarFirst) {
  ControllerScene s;
  s.prepare();
  s.press(3);
  s.h.run_for(1.6);
  // Stops whatever the bar was still playing, so a running Close can only have been started by the
  // next press.
  s.bar_object->get<fx::Tweens>()->pause_all();
  s.press(4);
  EXPECT_TRUE(playing(*s.bar_object, "Close"));
  EXPECT_EQ(s.highlighted(), (std::vector<int>{5}));
  EXPECT_TRUE(s.buttons[4]->child(0).active_self());
  EXPECT_FALSE(s.buttons[3]->child(0).active_self());
  s.h.run_for(1.0);
  EXPECT_EQ(s.shown_pages(), (std::vector<int>{4}));
}

// The ring is on the first tool not opened yet, whichever order the player takes.
struct NextToolCase {
  std::string name;
  std::vector<int> presses;  // accepted decorating presses, in order
  std::vector<int> ringed;
};

class LeftMenuLevel2NextTool : public ::testing::TestWithParam<NextToolCase> {};

TEST_P(LeftMenuLevel2NextTool, RingsTheFirstToolNotOpenedYet) {
  const NextToolCase& c = GetParam();
  ControllerScene s;
  s.prepare();
  for (int i : c.presses) {
    s.press(i);
    // Longer than the one and a half seconds during which a further press is ignored, so every
    // press in the list is accepted.
    s.h.run_for(1.6);
  }
  EXPECT_EQ(s.highlighted(), c.ringed);
  // With no presses, -1 equals none of the tool numbers, so the loop then expects no button to be
  // marked.
  const int open = c.presses.empty() ? -1 : c.presses.back();
  for (int k = 3; k < kButtons; ++k)
    EXPECT_EQ(s.buttons[static_cast<std::size_t>(k)]->child(0).active_self(), k == open) << "marked: " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LeftMenuLevel2NextTool,
    ::testing::Values(NextToolCase{"none yet", {}, {3}}, NextToolCase{"the first", {3}, {4}},
                      NextToolCase{"one skipped", {4}, {3}}, NextToolCase{"back to an earlier one", {4, 3}, {5}},
                      NextToolCase{"every tool", {5, 3, 4}, {}}, NextToolCase{"one again", {3, 4, 3}, {5}}),
    testing_support::CaseName());

TEST(LeftMenuLevel2, ADecoratingPressWithinOneAndAHalfSecondsOfAnAcceptedOneIsIgnored) {
  struct Case {
    double after;
    bool accepted;
  };
  // The waits lie on both sides of the limit with room to spare, because press adds a frame of its
  // own: 1.4 seconds plus a frame is still too early, 1.6 is late enough.
  for (const Case& c : {Case{0.0, false}, Case{0.5, false}, Case{1.0, false}, Case{1.4, false}, Case{1.6, true}}) {
    ControllerScene s;
    s.prepare();
    s.press(3);
    s.h.run_for(c.after);
    s.h.trace.clear();
    s.press(4);
    // A page appears one second after its press, so 1.2 seconds is enough to see the page of an
    // accepted switch, or to be sure that a refused press brings none.
    s.h.run_for(1.2);
    EXPECT_EQ(s.controller->previous, c.accepted ? 4 : 3) << c.after;
    EXPECT_EQ(s.shown_pages(), (std::vector<int>{c.accepted ? 4 : 3})) << c.after;
    // The accepted switch's page plays cue 2; a second switch would play cue 3.
    const std::vector<std::int64_t> cues = s.h.cues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), 3), c.accepted ? 1 : 0) << c.after;
  }
}

TEST(LeftMenuLevel2, PressingTheOpenToolAgainPlaysOnlyTheClickCue) {
  ControllerScene s;
  s.prepare();
  s.press(3);
  // Waits past the time limit first, so the press is refused because tool 3 is already open and
  // not because it came too soon.
  s.h.run_for(2.0);
  s.h.trace.clear();
  // The earlier switch has put this tool away. Showing it again by hand makes a repeated switch
  // visible, since that would close it once more.
  s.working[0]->set_active(true);
  s.press(3);
  s.h.run_for(1.5);
  EXPECT_EQ(s.h.cues(), (std::vector<std::int64_t>{0}));
  EXPECT_TRUE(s.working[0]->active_self());
  EXPECT_EQ(s.shown_pages(), (std::vector<int>{3}));
}

TEST(LeftMenuLevel2, TheBarsVoiceCuesRunOnAcrossEveryPageSwitchFromTheTowelPageOn) {
  ControllerScene s;
  s.press(0);
  s.report(1);
  s.h.trace.clear();
  s.press(1);
  std::vector<std::int64_t> bar_cues;
  // Moves the cues recorded since the last call into bar_cues without the leading click. There
  // must be at least one cue, as front() and begin() + 1 need an element; each call here follows a
  // press, which plays the click.
  auto take = [&] {
    std::vector<std::int64_t> cues = s.h.cues();
    // Every press starts with the click cue; the bar's cue follows it.
    EXPECT_EQ(cues.front(), 0);
    bar_cues.insert(bar_cues.end(), cues.begin() + 1, cues.end());
    s.h.trace.clear();
  };
  take();
  s.report(2);
  s.press(2);
  s.h.trace.clear();
  s.report(3);
  // The towel page has already taken cue 1, so these five switches bring 2, 3, 4, 0 and 1. The
  // numbering wraps after 4 and does not start over when the decorating phase begins.
  for (int tool : {3, 4, 5, 3, 4}) {
    s.press(tool);
    s.h.run_for(1.6);
    take();
  }
  EXPECT_EQ(bar_cues, (std::vector<std::int64_t>{1, 2, 3, 4, 0, 1}));
}

TEST(LeftMenuLevel2, CountReachingSixEnablesDoneInTheSameFrameAndStartsAgainFromZero) {
  struct Case {
    int before;
    int added;  // first uses counted within one frame
    bool available;
  };
  // Six is a threshold and not an exact match: 5 + 2 gives 7 and still enables Done. The excess is
  // dropped, so Count is 0 and not 1 afterwards, while 4 + 1 leaves it at 5.
  for (const Case& c : {Case{4, 1, false}, Case{5, 1, true}, Case{4, 2, true}, Case{5, 2, true}}) {
    ControllerScene s;
    s.prepare();
    s.h.state().Count = c.before;
    s.h.step();
    ASSERT_FALSE(s.done_available()) << c.before;
    s.h.state().Count += c.added;
    s.h.step();
    EXPECT_EQ(s.done_available(), c.available) << c.before << "+" << c.added;
    EXPECT_EQ(s.h.state().Count, c.available ? 0 : c.before + c.added);
    if (c.available) {
      EXPECT_TRUE(playing(*s.done, "Done"));
    }
  }
}

TEST(LeftMenuLevel2, APartialCountCarriesOverToTheNextVisit) {
  ControllerScene s;
  s.h.state().Count = 4;
  // Loads the scene anew while the count stands at 4. The new controller must neither clear it nor
  // take it as complete; two more uses make 4 + 2 = 6 and enable Done.
  s.h.world.load_scene_now(0);
  s.h.step();
  EXPECT_EQ(s.h.state().Count, 4);
  EXPECT_FALSE(s.done_available());
  s.h.state().Count += 2;
  s.h.step();
  EXPECT_TRUE(s.done_available());
  EXPECT_EQ(s.h.state().Count, 0);
}

// Seconds from the Done click to the first frame in which each event was seen; -1 means it has not
// been seen.
struct ShowTimes {
  double capture = -1, win = -1, cue6 = -1, next = -1, ad = -1;
};

// Enables Done directly, without going through Count, then clicks it the given number of times
// with no frame in between. It watches about eight seconds frame by frame, and since a field is
// written only while negative, it keeps the first sighting.
ShowTimes run_done_show(ControllerScene& s, int presses) {
  s.prepare();
  s.controller->EnableDone();
  s.h.step();
  // Drops the cues of the preparation, so what s.h.cues() returns afterwards belongs to the show
  // alone.
  s.h.trace.clear();
  const double clicked = s.h.world.time().game_time;
  for (int k = 0; k < presses; ++k) s.controller->DoneClick();
  ShowTimes t;
  for (int n = 0; n < 8 * 60; ++n) {
    s.h.step();
    const double at = s.h.world.time().game_time - clicked;
    const std::vector<std::int64_t> cues = s.h.cues();
    if (t.capture < 0 && s.capture->active_self()) t.capture = at;
    if (t.win < 0 && s.win[1]->is_playing()) t.win = at;
    if (t.cue6 < 0 && std::count(cues.begin(), cues.end(), 6) > 0) t.cue6 = at;
    if (t.next < 0 && s.next->active_self()) t.next = at;
    if (t.ad < 0 && s.h.interstitials() > 0) t.ad = at;
  }
  return t;
}

TEST(LeftMenuLevel2, TheDoneShowKeepsItsTiming) {
  ControllerScene s;
  const ShowTimes t = run_done_show(s, 1);
  // Time is sampled once a frame, so a tolerance of half a frame accepts only the intended frame;
  // an event one frame early or late fails.
  EXPECT_NEAR(t.capture, 2.0, kDt / 2);
  EXPECT_NEAR(t.win, 2.5, kDt / 2);
  EXPECT_NEAR(t.cue6, 2.5, kDt / 2);
  EXPECT_NEAR(t.next, 6.5, kDt / 2);
  EXPECT_NEAR(t.ad, 6.5, kDt / 2);
  EXPECT_TRUE(s.win[0]->is_playing());
  EXPECT_EQ(s.h.interstitials(), 1);
  EXPECT_TRUE(s.h.logged(" Tavi *** Show Interstitial # 3"));
}

TEST(LeftMenuLevel2, TheDoneClickClosesTheMenusAndTheToolsAndPlaysTheShowTweens) {
  ControllerScene s;
  s.prepare();
  s.controller->EnableDone();
  // No frame is run between the click and the checks, so all of these effects have to happen
  // inside DoneClick itself.
  s.controller->DoneClick();
  EXPECT_TRUE(playing(*s.case_, "Done"));
  EXPECT_TRUE(playing(*s.back, "Back"));
  EXPECT_TRUE(playing(*s.menu, "Close"));
  EXPECT_TRUE(playing(*s.bar_object, "Close"));
  for (GameObject* w : s.working) EXPECT_FALSE(w->active_self());
  EXPECT_FALSE(s.done->get<ui::Button>()->enabled());
}

TEST(LeftMenuLevel2, TheFirstDecoratingSwitchPutsThePreparationToolsAway) {
  ControllerScene s;
  s.prepare();
  EXPECT_TRUE(s.tools[2]->active_self()) << "the drier may still be leaving";
  s.press(3);
  // Looks at all three tools, although only the last is known to be showing before the press, so
  // one left over from an earlier step would be noticed too.
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(s.tools[static_cast<std::size_t>(k)]->active_self()) << k;
}

TEST(LeftMenuLevel2, TheToolChoiceShowsFromTheDecoratingPhaseUntilDone) {
  ControllerScene s;
  for (int step = 0; step < 3; ++step) {
    // Checked at the top of each round, before that round's report, so the choice has to stay
    // hidden until the third report and not merely until the third press.
    EXPECT_FALSE(s.tool_choice->active_self()) << step;
    s.press(step);
    s.h.run_for(1.0);
    s.report(step + 1);
  }
  EXPECT_TRUE(s.tool_choice->active_self());
  s.controller->EnableDone();
  s.controller->DoneClick();
  EXPECT_FALSE(s.tool_choice->active_self());
}

TEST(LeftMenuLevel2, TheBarGoesOnceItHasSlidOffSoNoPageOrItsLineStaysForTheShow) {
  ControllerScene s;
  s.prepare();
  s.press(3);
  s.h.run_for(1.6);
  s.controller->EnableDone();
  s.controller->DoneClick();
  s.h.run_for(0.4);
  EXPECT_TRUE(s.bar_object->active_self()) << "still sliding";
  s.h.run_for(0.2);
  // The page is a child of the bar and may keep its own active flag, so the check asks about the
  // hierarchy, where hiding the bar hides the page as well.
  EXPECT_FALSE(s.bar_object->active_in_hierarchy());
  EXPECT_FALSE(s.pages[3]->active_in_hierarchy());
}

TEST(LeftMenuLevel2, ASecondDonePressDoesNotRunTheFinishAgain) {
  ControllerScene s;
  const ShowTimes t = run_done_show(s, 2);
  EXPECT_NEAR(t.next, 6.5, kDt / 2);
  const std::vector<std::int64_t> cues = s.h.cues();
  EXPECT_EQ(std::count(cues.begin(), cues.end(), 6), 1);
  // A single cue 0 shows that the second click was dropped before its click sound, not just before
  // the finish.
  EXPECT_EQ(std::count(cues.begin(), cues.end(), 0), 1);
  EXPECT_EQ(s.h.interstitials(), 1);
}

TEST(LeftMenuLevel2, WithoutTheOverlayTheFinishStillShowsNext) {
  // Without the overlay no request counter exists and interstitials() stays 0, so the timing of
  // next is what shows that the finish ran to its end.
  ControllerScene s(false);
  const ShowTimes t = run_done_show(s, 1);
  EXPECT_NEAR(t.next, 6.5, kDt / 2);
  EXPECT_EQ(s.h.count_log(engine::LogLevel::error), 0);
}

TEST(Level2Load, ShowsTheChosenPouchAndAsksForAnInterstitial) {
  for (bool with_overlay : {true, false}) {
    level2_testing::Level2World h;
    // PouchNumber is 1, so Cases[1] has to be shown. A loader that always took the first entry
    // would fail both checks below.
    h.add_records(1);
    std::vector<GameObject*> cases;
    h.world.build([&] {
      if (with_overlay) h.add_overlay();
      auto& load = h.object("Level2Load").add<Level2Load>();
      for (int k = 0; k < 3; ++k) {
        cases.push_back(&h.object("Case" + std::to_string(k)));
        cases.back()->set_active(false);
        load.Cases.push_back(cases.back()->ref());
      }
    });
    h.step();
    EXPECT_FALSE(cases[0]->active_self());
    EXPECT_TRUE(cases[1]->active_self());
    // The line is logged with or without an overlay; only the count of shown requests depends on
    // whether one is there.
    EXPECT_TRUE(h.logged(" Tavi *** Show Interstitial # 4"));
    EXPECT_EQ(h.interstitials(), with_overlay ? 1 : 0);
    EXPECT_EQ(h.count_log(engine::LogLevel::error), 0);
  }
}

TEST(Level2Load, SoundPlaysTheGivenCue) {
  level2_testing::Level2World h;
  h.add_records();
  Level2Load* load = nullptr;
  h.world.build([&] { load = &h.object("Level2Load").add<Level2Load>(); });
  h.step();
  // Discards anything played while starting, so the list must hold exactly the cue asked for.
  h.trace.clear();
  load->Sound(5);
  EXPECT_EQ(h.cues(), (std::vector<std::int64_t>{5}));
}

}  // namespace
