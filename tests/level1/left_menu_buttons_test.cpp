/*
 * Drives the level's step controller through whole levels without the real tools: report() does
 * what a tool does at its end, and click() what the player does next. A report names the due step
 * and makes one button clickable; the click starts that step, brings its panel, item or show on
 * screen and leaves no button clickable. The glue button comes due more than once, and the gun's
 * Iteration tells its passes apart. Which steps a design has depends on the step buttons hidden
 * for it, so the scene is built per design. The last tests time the finishing show and try a
 * missing overlay and a pouch number out of range.
 */
#include "level1/LeftMenuButtons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "level1/EnableItem.h"
#include "level1/EnableSticker.h"
#include "level1/GlueGun.h"
#include "platform/engine/checked.h"
#include "platform/ui/canvas_group.h"
#include "tests/level1/glue_gun_scene.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using level1_testing::playing;

namespace {

// The value clickable() gives for the done button, after the step buttons 0 to 6. With no button
// clickable it gives -1.
constexpr int kDone = 7;

// The Level 1 step controller with everything it touches: one pouch shape with
// its five step panels, the seven tools (the glue gun a real one, the keychain
// and sticker tools holding the per-design items), the cutting area, the
// finishing show's objects and the interstitial overlay.
struct ControllerScene {
  // The design picks the item shown and the buttons hidden: 5 has no keychain button, and designs
  // above 9 have no sticker button. Both are hidden within the build, before the first frame runs.
  explicit ControllerScene(int design, bool with_overlay = true) {
    h.add_records(0, design);
    h.world.build([&] {
      if (with_overlay) overlay = level1_testing::add_overlay(h.world);
      m = level1_testing::add_step_menu(h.world);
      add_work_area();
      add_tools(design);
      add_show();
      // LevelLoader hides the step buttons of designs that have no keychain or sticker.
      if (design == 5) m.buttons[5]->set_active(false);
      if (design > 9) m.buttons[6]->set_active(false);
    });
    h.step();
  }

  void add_work_area() {
    GameObject& area = h.object("Case0");
    for (int k = 0; k < 5; ++k) panels.push_back(&h.object("Panel" + std::to_string(k), &area));
    for (GameObject* p : panels) p->set_active(false);
    // There is a single pouch shape, so 0 is the only valid index into Cases; the last test relies
    // on this.
    m.controller->Cases = {area.ref()};
    fabric = &h.object("Fabric");
    fabric->set_active(false);
    m.controller->Fabric = fabric->ref();
  }

  // A tool's index is that of its step button: 3 is the glue gun, 4 the cutting tool, 5 the
  // keychains and 6 the stickers. All start hidden, so a tool found shown was shown by a click.
  void add_tools(int design) {
    glue = level1_testing::add_glue_gun(h.world);
    for (int k = 0; k < 7; ++k) {
      GameObject& tool = k == 3 ? *glue.gun_object : h.object("Tool" + std::to_string(k));
      tool.set_active(false);
      tools.push_back(&tool);
      m.controller->Tools.push_back(tool.ref());
    }
    h.object("Piece", tools[4]);
    // Must stay child 1 of the cutting tool, after the piece, since a test looks the cutter up by
    // that index.
    h.object("Cutter", tools[4]);
    items = &h.object("KeyChains", tools[5]);
    stickers = &h.object("Stickers", tools[6]);
    // Makes one item more than the design needs, so the chosen one is never the last: design 5
    // gets items 0 to 6.
    for (GameObject* holder : {items, stickers})
      for (int d = 0; d <= design + 1; ++d) h.object("Item" + std::to_string(d), holder).set_active(false);
    items->add<EnableItem>();
    stickers->add<EnableSticker>();
  }

  void add_show() {
    case_ = &h.object("Case");
    level1_testing::add_tweens(*case_, {"Done"});
    back = &h.object("Back");
    level1_testing::add_tweens(*back, {"Back"});
    capture = &h.object("Capture");
    next = &h.object("Next");
    // Hidden at first, so the frame in which each appears can be timed.
    capture->set_active(false);
    next->set_active(false);
    for (int k = 0; k < 2; ++k) win.push_back(&h.object("Win" + std::to_string(k)).add<fx::ParticleSystem>());
    LeftMenuButtons& c = *m.controller;
    c.Case = case_->ref();
    c.Back = back->ref();
    c.Capture = capture->ref();
    c.Next = next->ref();
    for (fx::ParticleSystem* p : win) c.WinParticles.push_back(p->self<fx::ParticleSystem>());
  }

  // A tool's report: the next step, and for the glue gun the pass it leaves due.
  void report(int step, int iteration = -1) {
    // With the default of -1 the gun's pass is left as it is, as for a report by another tool.
    if (iteration >= 0) engine::instance_of<GlueGun>(h.world)->Iteration = iteration;
    // The step is set before EnableButton, which makes the button for it clickable.
    engine::instance_of<LeftMenuButtons>(h.world)->CurrentButton = step;
    engine::instance_of<LeftMenuButtons>(h.world)->EnableButton();
    h.step();
  }
  void click() {
    // Calls the controller directly and not through a button, so it also works while no button is
    // clickable.
    m.controller->ButtonClick();
    h.step();
  }
  // Returns every visible panel, so comparing with a single index also checks that the others are
  // hidden.
  std::vector<int> shown_panels() const {
    std::vector<int> out;
    for (std::size_t k = 0; k < panels.size(); ++k)
      if (panels[k]->active_self()) out.push_back(static_cast<int>(k));
    return out;
  }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  level1_testing::Overlay overlay;
  level1_testing::GlueGunScene glue;
  std::vector<GameObject*> panels, tools;
  std::vector<fx::ParticleSystem*> win;
  GameObject* fabric = nullptr;
  GameObject* items = nullptr;
  GameObject* stickers = nullptr;
  GameObject *case_ = nullptr, *back = nullptr, *capture = nullptr, *next = nullptr;
};

TEST(LeftMenuButtons, AtSceneStartOnlyTheWashButtonIsClickableSparklesBurstAndTheMenuOpens) {
  ControllerScene s(0);
  EXPECT_EQ(s.m.clickable(), 0);
  EXPECT_TRUE(s.m.hint_on(0));
  for (int k = 1; k < 7; ++k) EXPECT_FALSE(s.m.hint_on(k)) << k;
  EXPECT_FALSE(s.m.sparkles->particles().empty());
  EXPECT_TRUE(playing(*s.m.menu, "Open"));
  EXPECT_EQ(engine::instance_of<LeftMenuButtons>(s.h.world).get(), s.m.controller);
}

TEST(LeftMenuButtons, AClickStartsTheDueStepAndLeavesNoButtonClickable) {
  ControllerScene s(0);
  s.click();
  EXPECT_EQ(s.m.clickable(), -1);
  EXPECT_TRUE(s.m.marker_shown(0));
  EXPECT_TRUE(s.tools[0]->active_self());
  EXPECT_TRUE(playing(*s.m.menu, "Close"));
  EXPECT_TRUE(s.h.logged(" Tavi *** Show Interstitial # 1"));
}

TEST(LeftMenuButtons, ClicksPlayTheRotatingCueThenCueZero) {
  ControllerScene s(0);
  // Six clicks go once round the five rotating cues, 1, 2, 3, 4, 0, and back to 1. On the fifth
  // click the rotating cue is itself 0, hence two zeros in a row.
  for (int k = 0; k < 6; ++k) s.click();
  EXPECT_EQ(s.h.cues(), (std::vector<std::int64_t>{1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 1, 0}));
}

TEST(LeftMenuButtons, AReportResetsEveryButtonBeforeMakingTheNextOneClickable) {
  ControllerScene s(0);
  // Button 2 takes no part in the click on 0 or the report of 1, so its reset scale shows that the
  // reset reaches uninvolved buttons too.
  s.m.buttons[2]->child(1).set_local_scale({1.3f, 1.3f, 1});
  s.click();
  s.report(1);
  EXPECT_EQ(s.m.clickable(), 1);
  EXPECT_FALSE(s.m.marker_shown(0));
  EXPECT_EQ(s.m.buttons[2]->child(1).local_scale(), (engine::Vec3{1, 1, 0}));
  EXPECT_TRUE(s.m.hint_on(1));
  EXPECT_FALSE(s.m.hint_on(0));
}

// The five panels must stay first and in order, because is_shown turns their values into panel
// indices.
enum class Shows { panel0, panel1, panel2, panel3, panel4, fabric, keychain, sticker, show };

struct Move {
  int report;            // the step a tool reports
  int iteration;         // the glue pass the reporting tool leaves due, -1 if not the gun
  int clickable;         // the button that is then clickable
  Shows shows;           // what the click on it brings on screen
  int iteration_after;   // the glue pass after the click, -1 not checked
};

struct Journey {
  int design;
  std::vector<Move> moves;  // after the first click on the wash button
};

bool is_shown(const ControllerScene& s, Shows shows, int design) {
  // The per-design items lie in their holder in design order, so the design number is the child
  // index.
  const auto item = static_cast<std::size_t>(design);
  switch (shows) {
    case Shows::fabric: return s.fabric->active_self();
    case Shows::keychain: return s.items->child(item).active_self();
    case Shows::sticker: return s.stickers->child(item).active_self();
    case Shows::show: return playing(*s.case_, "Done");
    default: return s.panels[static_cast<std::size_t>(shows)]->active_self();
  }
}

TEST(LeftMenuButtons, TheStepsComeInTheirOrderForEachKindOfDesign) {
  // The moves every design shares, up to the cut. The first click on the glue button finds pass 0,
  // and the gun's report of the cut leaves pass 1 due.
  const std::vector<Move> common = {
      {1, -1, 1, Shows::panel0, -1},
      {2, -1, 2, Shows::panel1, -1},
      {3, -1, 3, Shows::panel2, 0},
      {4, 1, 4, Shows::fabric, -1},
  };
  // Design 0 glues and places the keychain, then the sticker. Design 5 goes from the cut straight
  // to the sticker glue, so the click moves the pass from 1 to 2. Design 10 is done after its
  // keychain.
  std::vector<Journey> journeys = {
      {0, {{3, -1, 3, Shows::panel3, 1}, {5, 2, 5, Shows::keychain, -1}, {3, -1, 3, Shows::panel4, 2},
           {6, -1, 6, Shows::sticker, -1}, {7, -1, kDone, Shows::show, -1}}},
      {5, {{3, -1, 3, Shows::panel4, 2}, {6, -1, 6, Shows::sticker, -1}, {7, -1, kDone, Shows::show, -1}}},
      {10, {{3, -1, 3, Shows::panel3, 1}, {5, 2, 5, Shows::keychain, -1}, {7, -1, kDone, Shows::show, -1}}},
  };
  for (Journey& j : journeys) {
    ControllerScene s(j.design);
    // Puts the shared moves in front, which is why the loop takes the journeys by non-const
    // reference.
    j.moves.insert(j.moves.begin(), common.begin(), common.end());
    ASSERT_EQ(s.m.clickable(), 0);
    s.click();
    for (std::size_t n = 0; n < j.moves.size(); ++n) {
      const Move& move = j.moves[n];
      const std::string where = "design " + std::to_string(j.design) + ", move " + std::to_string(n);
      s.report(move.report, move.iteration);
      // Stops the test on a mismatch, since every later move starts from this one.
      ASSERT_EQ(s.m.clickable(), move.clickable) << where;
      s.click();
      EXPECT_EQ(s.m.clickable(), -1) << where;
      EXPECT_TRUE(is_shown(s, move.shows, j.design)) << where;
      if (move.iteration_after >= 0) {
        EXPECT_EQ(engine::instance_of<GlueGun>(s.h.world)->Iteration, move.iteration_after) << where;
      }
    }
  }
}

TEST(LeftMenuButtons, CheckEnableNamesTheLastHiddenStepButtonAndKeepsItsValueWhenNoneIs) {
  struct Case {
    std::vector<int> hidden;
    std::optional<std::string> expected;
  };
  // With several buttons hidden the last one gives the name: 5 and 6 together give "Sticker". With
  // none hidden the value stays unset.
  for (const Case& c : {Case{{}, std::nullopt}, Case{{5}, "KeyChain"}, Case{{6}, "Sticker"},
                        Case{{5, 6}, "Sticker"}, Case{{1, 5}, "KeyChain"}}) {
    ControllerScene s(0);
    for (int k : c.hidden) s.m.buttons[static_cast<std::size_t>(k)]->set_active(false);
    s.m.controller->CheckDisableButtons();
    EXPECT_EQ(s.m.controller->CheckEnable, c.expected) << c.hidden.size();
    // Shows the buttons again and repeats the check: the name found before stays, so it can't be
    // used to ask what is hidden now.
    for (int k : c.hidden) s.m.buttons[static_cast<std::size_t>(k)]->set_active(true);
    s.m.controller->CheckDisableButtons();
    EXPECT_EQ(s.m.controller->CheckEnable, c.expected) << "kept";
  }
}

TEST(LeftMenuButtons, StepsZeroAndOneShowTheFirstPanelAndStepTwoSwapsItForTheSecond) {
  ControllerScene s(0);
  s.click();
  EXPECT_EQ(s.shown_panels(), (std::vector<int>{0}));
  s.report(1);
  s.click();
  EXPECT_EQ(s.shown_panels(), (std::vector<int>{0}));
  s.report(2);
  s.click();
  EXPECT_EQ(s.shown_panels(), (std::vector<int>{1}));
}

// Brings design `design` to the second click of the glue button (after the cut).
void reach_second_glue_pass(ControllerScene& s) {
  // Clicks through wash to the first glue pass, then the cut, and ends with the glue button due
  // but not yet clicked, so a test can change the scene before that click.
  s.click();
  for (int step : {1, 2, 3}) {
    s.report(step);
    s.click();
  }
  s.report(4, 1);
  s.click();
  s.report(3);
}

TEST(LeftMenuButtons, TheSecondGluePassReopensTheGunAndPutsTheCuttingAreaAway) {
  ControllerScene s(0);
  reach_second_glue_pass(s);
  // Puts the gun in a state where it can't be dragged or touched, so the click has something to
  // undo. Its own closing also switches the drag off.
  s.glue.gun_object->get<MyDragScript>()->set_enabled(false);
  s.glue.gun_object->get<ui::CanvasGroup>()->blocks_raycasts = false;
  s.click();
  EXPECT_TRUE(playing(*s.tools[3], "Open"));
  EXPECT_TRUE(s.glue.gun_object->get<MyDragScript>()->enabled());
  EXPECT_TRUE(s.glue.gun_object->get<ui::CanvasGroup>()->blocks_raycasts);
  EXPECT_FALSE(s.fabric->active_self());
  EXPECT_TRUE(s.panels[3]->active_self());
  EXPECT_FALSE(s.tools[4]->child(1).active_self()) << "the cut click hid the cutter";
}

TEST(LeftMenuButtons, WithoutAKeychainTheSecondGluePassIsTheStickerPassAndTheFabricStays) {
  ControllerScene s(5);
  reach_second_glue_pass(s);
  EXPECT_EQ(s.m.controller->CheckEnable, "KeyChain");
  s.click();
  // The gun was left at pass 1, the keychain's; the hidden keychain button makes the click move it
  // on to 2.
  EXPECT_EQ(engine::instance_of<GlueGun>(s.h.world)->Iteration, 2);
  EXPECT_TRUE(s.panels[4]->active_self());
  EXPECT_FALSE(s.panels[3]->active_self());
  EXPECT_TRUE(s.fabric->active_self());
  s.report(6);
  EXPECT_EQ(s.m.clickable(), 6);
}

TEST(LeftMenuButtons, TheKeychainAndStickerButtonsPlayTheirColumnTweenWhenTheyComeDue) {
  struct Case {
    int step;
    const char* tween;
    const char* other;
  };
  for (const Case& c : {Case{5, "Key", "Sticker"}, Case{6, "Sticker", "Key"}}) {
    ControllerScene s(0);
    s.report(c.step);
    EXPECT_TRUE(playing(*s.m.column, c.tween)) << c.step;
    EXPECT_FALSE(playing(*s.m.column, c.other)) << c.step;
  }
}

TEST(LeftMenuButtons, TheDoneButtonTurnsOpaqueWhiteAndPlaysDoneWhenItComesDue) {
  // Steps past 7 lead to the done button as well, not to an index out of range.
  for (int step : {7, 8, 100}) {
    ControllerScene s(0);
    s.report(step);
    EXPECT_EQ(s.m.clickable(), kDone) << step;
    EXPECT_EQ(s.m.done->get<ui::Image>()->color, (engine::Color{255, 255, 255, 1}));
    EXPECT_TRUE(playing(*s.m.done, "Done"));
  }
}

// Seconds from the click to the first frame in which each thing was seen. A value still at -1
// means it never was, and fails the comparison with the expected time.
struct ShowTimes {
  double capture = -1, first_win = -1, win = -1, next = -1, ad = -1;
};

ShowTimes run_done_show(ControllerScene& s) {
  s.report(kDone);
  const double clicked = s.h.world.time().game_time;
  // Not click(), which would step a frame that the loop below doesn't sample.
  s.m.controller->ButtonClick();
  ShowTimes t;
  // Eight seconds at 60 frames each, enough to pass the last event at 6.5 s.
  for (int n = 0; n < 8 * 60; ++n) {
    s.h.step();
    const double at = s.h.world.time().game_time - clicked;
    if (t.capture < 0 && s.capture->active_self()) t.capture = at;
    if (t.first_win < 0 && !s.win[0]->particles().empty()) t.first_win = at;
    if (t.win < 0 && !s.win[1]->particles().empty()) t.win = at;
    if (t.next < 0 && s.next->active_self()) t.next = at;
    // The canvas is tested first because without an overlay there is nothing to ask for requests.
    if (t.ad < 0 && s.overlay.canvas && s.overlay.requests() > 0) t.ad = at;
  }
  return t;
}

TEST(LeftMenuButtons, TheDoneShowKeepsItsTiming) {
  ControllerScene s(0);
  const ShowTimes t = run_done_show(s);
  constexpr double frame = testing_support::Harness::kDt;
  // Half a frame of tolerance pins each event to a single frame: the capture at 2 s, the particles
  // 0.5 s later, and the next button with the interstitial 4 s after those.
  EXPECT_NEAR(t.capture, 2.0, frame / 2);
  EXPECT_NEAR(t.win, 2.5, frame / 2);
  EXPECT_NEAR(t.next, 6.5, frame / 2);
  EXPECT_NEAR(t.ad, 6.5, frame / 2);
  // Both times are read from the same clock in the same frame, so they can be compared exactly.
  EXPECT_EQ(t.first_win, t.win);
  EXPECT_EQ(s.overlay.requests(), 1);
  const std::vector<std::int64_t> cues = s.h.cues();
  EXPECT_EQ(std::count(cues.begin(), cues.end(), 6), 1);
  EXPECT_FALSE(s.m.done->get<ui::Button>()->enabled());
}

TEST(LeftMenuButtons, TheDoneClickPlaysDoneOnTheCaseAndBackOnTheBackButton) {
  ControllerScene s(0);
  s.report(kDone);
  s.m.controller->ButtonClick();
  EXPECT_TRUE(playing(*s.case_, "Done"));
  EXPECT_TRUE(playing(*s.back, "Back"));
  EXPECT_EQ(s.m.clickable(), -1);
}

TEST(LeftMenuButtons, WithoutTheOverlayTheLevelStillCompletes) {
  ControllerScene s(0, false);
  const ShowTimes t = run_done_show(s);
  EXPECT_NEAR(t.next, 6.5, testing_support::Harness::kDt / 2);
  // The show must reach its end at the usual time and also log no error on the way.
  EXPECT_EQ(s.h.count_log(engine::LogLevel::error), 0);
}

TEST(LeftMenuButtons, APouchOutsideTheCasesIsAContentFaultOfTheClick) {
  ControllerScene s(0);
  // Set after the scene has started, so the click is what meets the bad index.
  engine::instance_of<GameManager>(s.h.world)->PouchNumber = 3;
  // Catches the error by hand so that its text can be checked: it must name the list, the index
  // and the size.
  try {
    s.m.controller->ButtonClick();
    ADD_FAILURE() << "no fault";
  } catch (const engine::ContentIndexError& e) {
    EXPECT_STREQ(e.what(), "Cases index 3 out of range (size 1)");
  }
}

}  // namespace
