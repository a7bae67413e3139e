/*
 * Plays the cutting step on a hand-built scene: the fabric piece lands on the mat, a second later
 * the cutter comes in, the start mark puts the blade to work, and the 99th dot contact leads to
 * the report of the next step. CuttingBench gives each test a fresh world and moves things on by
 * placing objects and stepping frames, so contacts between colliders drive the components. Its
 * helpers build on each other: start_cutting brings in the cutter, which first drops the piece.
 * Exact times are checked by stopping one frame short and then stepping once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyDragScript.h"
#include "level1/Cutter.h"
#include "level1/CutFabric.h"
#include "level1/DragFabric.h"
#include "level1/Fabrics.h"
#include "platform/fx/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/ui/canvas_group.h"
#include "tests/level1/level1_world.h"

using engine::GameObject;
using engine::Vec3;
using level1_testing::playing;

namespace {

// The middle one of three designs, so code that took the first or the last sprite instead of the
// chosen one would fail.
constexpr int kDesign = 1;
// Differs from 1, so a restored scene speed can be told from a speed merely set to 1.
constexpr float kSceneSpeed = 1.5f;
const engine::Color kCutColour{0.9f, 0.1f, 0.1f, 1};
constexpr Vec3 kBladeTip{0, -0.8f, 0};

ui::Sprite sprite(const std::string& name) { return {name + ".svg", {200, 100}}; }

// Step 4 as the scene lays it out: the cutting area (the mat and the two parts
// of the cutting line) with its fabrics, the step tool holding the fabric piece
// and the cutter with its blade, a start mark, a row of dots, and the step
// controller whose first pouch has the first glue panel as child 2.
struct CuttingBench {
  // The build order matters: add_cutting_area uses the pouch made by add_case, and add_tool uses
  // the area and the Fabrics made by add_cutting_area.
  CuttingBench() {
    h.add_records(0, kDesign);
    h.world.build([&] {
      overlay = level1_testing::add_overlay(h.world);
      m = level1_testing::add_step_menu(h.world);
      add_case();
      add_cutting_area();
      add_tool();
      start = &h.object("StartPoint");
      start->set_local_position({30, 0, 0});
      start->add<physics::BoxCollider>();
      for (int k = 0; k < 3; ++k) {
        GameObject& dot = h.object("Dot");
        dot.set_local_position({40.0f + 3 * k, 0, 0});
        dot.add<ui::Image>();
        dot.add<physics::BoxCollider>(engine::Vec2{0.2f, 0.2f});
        dots.push_back(&dot);
      }
    });
    // One frame lets the components start; the trace is cleared after it, so cues() counts only
    // what a test causes.
    h.step();
    h.trace.clear();
  }

  // The panels start shown, so finding child 2 hidden later means that the end of the cut hid it.
  void add_case() {
    GameObject& area = h.object("Case0");
    for (int k = 0; k < 5; ++k) h.object("Panel" + std::to_string(k), &area);
    m.controller->Cases = {area.ref()};
    pouch = &h.object("Pouch").add<ui::Image>();
  }

  // The child order counts: the mat is child 0 and the line parts are children 1 and 2, and the
  // tests look the parts up by those indices.
  void add_cutting_area() {
    area = &h.object("CuttingArea");
    mat = &h.object("CutFabric", area);
    mat->add<ui::Image>().color = {1, 1, 1, 0.4f};
    mat->add<physics::BoxCollider>();
    h.object("LineA", area);
    h.object("LineB", area);
    fabrics = &area->add<Fabrics>();
    for (int d = 0; d < 3; ++d) fabrics->Cutting_Fabrics.push_back(sprite("fabric" + std::to_string(d)));
    Case finished;
    for (int d = 0; d < 3; ++d) finished._sprites.push_back(sprite("pouch0-" + std::to_string(d)));
    fabrics->allCases = {finished};
    fabrics->Pouch = {pouch->self<ui::Image>()};
    fabrics->Cutting_Fabric = mat->get<ui::Image>()->self<ui::Image>();
  }

  void add_tool() {
    GameObject& tool = h.object("CutTool");
    piece = &h.object("Piece", &tool);
    piece->set_local_position({10, 0, 0});
    piece->add<ui::Image>();
    piece->add<physics::BoxCollider>();
    piece->add<MyDragScript>();
    level1_testing::add_tweens(*piece, {"Close"});
    drag_fabric = &piece->add<DragFabric>();
    for (int d = 0; d < 3; ++d) drag_fabric->CutFabric.push_back(sprite("cut" + std::to_string(d)));
    tick = &h.object("CutTick");
    tick->set_active(false);
    drag_fabric->Tick = tick->ref();
    fabrics->Drag_Fabric = piece->get<ui::Image>()->self<ui::Image>();

    cutter = &h.object("Cutter", &tool);
    cutter->set_local_position({20, 0, 0});
    auto& animator = cutter->add<fx::Animator>();
    animator.add_state({"cut", fx::ClipKind::bob, 0.1f, 2, {}, true});
    animator.speed = kSceneSpeed;
    // Starts off, so finding it on shows that the blade has reached the start mark.
    animator.set_enabled(false);
    level1_testing::add_audio(*cutter, "cutter.wav", true);
    cutter->add<MyDragScript>();
    cutter->add<ui::CanvasGroup>().blocks_raycasts = false;
    cutter->add<physics::BoxCollider>(engine::Vec2{2, 2});
    level1_testing::add_tweens(*cutter, {"Open", "Close"});
    cutter->add<Cutter>().Fabrics = area->ref();
    // The blade sits at the cutter's tip, away from where the finger holds it.
    blade = &h.object("Blade", cutter);
    blade->set_local_position(kBladeTip);
    // The blade is 0.2 wide, and the dots are 0.2 wide and 3 apart, so it meets one dot at a time.
    const std::vector<engine::Vec2> edge{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
    blade->add<physics::PolygonCollider>(edge);
    blade->add<CutFabric>().Collor = kCutColour;
  }

  // Uses the mat's world position as a local one, which works because the piece's parent stays
  // unmoved. The step makes the contact, and the wait for the cutter counts from that frame.
  void drop_piece_on_mat() {
    piece->set_local_position(mat->world_position());
    h.step();
  }
  // The cutter appears on the last frame of this second, so callers can move it straight away.
  void bring_in_cutter() {
    drop_piece_on_mat();
    h.run_for(1.0);
  }
  // Puts the blade over the target.
  void move_cutter_to(const GameObject& target) {
    // The cutter is placed so that its tip, not its centre, meets the target: for dot 0 at (40, 0)
    // it goes to (40, 0.8), which puts the blade at (40, 0).
    cutter->set_local_position(target.world_position() - kBladeTip);
    h.step();
  }
  // One contact of the blade with `dot`: on, then off again.
  void touch(const GameObject& dot) {
    move_cutter_to(dot);
    // Takes the blade to (60, 4.2), clear of the dots at 40, 43 and 46. Without this second frame,
    // touching the same dot again would be no new contact.
    cutter->set_local_position({60, 5, 0});
    h.step();
  }
  void start_cutting() {
    bring_in_cutter();
    move_cutter_to(*start);
    h.step();
  }
  fx::Animator& animator() const { return *cutter->get<fx::Animator>(); }

  level1_testing::Level1World h;
  level1_testing::StepMenu m;
  level1_testing::Overlay overlay;
  // The world in h owns the objects and these pointers only borrow them. Once cutting has started,
  // the world no longer finds the start mark, so start is not for use after that.
  GameObject *area = nullptr, *mat = nullptr, *piece = nullptr, *cutter = nullptr, *blade = nullptr;
  GameObject *start = nullptr, *tick = nullptr;
  std::vector<GameObject*> dots;
  ui::Image* pouch = nullptr;
  Fabrics* fabrics = nullptr;
  DragFabric* drag_fabric = nullptr;
};

TEST(Fabrics, WhenFirstEnabledItLaysTheDesignsFabricOnTheMatAndThePieceAndHidesTheLine) {
  CuttingBench b;
  EXPECT_EQ(engine::instance_of<Fabrics>(b.h.world).get(), b.fabrics);
  EXPECT_EQ(b.fabrics->Current_Fabric_Design, kDesign);
  EXPECT_EQ(b.fabrics->Current_Case, 0);
  EXPECT_EQ(b.mat->get<ui::Image>()->sprite, sprite("fabric1"));
  EXPECT_EQ(b.piece->get<ui::Image>()->sprite, sprite("fabric1"));
  EXPECT_FALSE(b.area->child(1).active_self());
  EXPECT_FALSE(b.area->child(2).active_self());
}

TEST(Fabrics, ChangePouchFabricReskinsThePouchAndPutsTheCuttingAreaAway) {
  CuttingBench b;
  b.fabrics->ChangePouchFabric();
  EXPECT_EQ(b.pouch->sprite, sprite("pouch0-1"));
  EXPECT_FALSE(b.area->active_self());
}

// The bench never hides the cutter itself, so its being inactive after the first frame is the
// behaviour under test.
TEST(DragFabric, TheCutterWaitsHiddenUntilThePieceIsOnTheMat) {
  CuttingBench b;
  EXPECT_EQ(engine::instance_of<DragFabric>(b.h.world).get(), b.drag_fabric);
  EXPECT_FALSE(b.cutter->active_self());
}

TEST(DragFabric, DroppingThePieceAnywhereButOnTheMatDoesNothing) {
  CuttingBench b;
  b.piece->set_local_position(b.dots[0]->world_position());
  // Slightly longer than the second a landed piece needs to bring the cutter, so a late arrival
  // would show too.
  b.h.step(70);
  EXPECT_TRUE(b.h.cues().empty());
  EXPECT_TRUE(b.piece->get<physics::BoxCollider>()->enabled());
  EXPECT_FALSE(b.cutter->active_self());
}

TEST(DragFabric, OnTheMatThePieceSnapsInSwitchesOffAndBringsTheCutterASecondLater) {
  CuttingBench b;
  b.drop_piece_on_mat();
  EXPECT_EQ(b.h.cues(), (std::vector<std::int64_t>{7}));
  EXPECT_EQ(b.mat->get<ui::Image>()->color, (engine::Color{255, 255, 255, 1}));
  EXPECT_FALSE(b.piece->get<ui::Image>()->enabled());
  EXPECT_FALSE(b.piece->get<MyDragScript>()->enabled());
  EXPECT_FALSE(b.piece->get<physics::BoxCollider>()->enabled());
  EXPECT_EQ(b.piece->local_position(), (Vec3{0, 0, 0}));
  // Stops a frame short of the second, so the next step pins the cutter's arrival to one exact
  // frame.
  b.h.run_for(1.0 - testing_support::Harness::kDt);
  EXPECT_FALSE(b.cutter->active_self());
  b.h.step();
  EXPECT_TRUE(b.cutter->active_self());
  EXPECT_TRUE(playing(*b.cutter, "Open"));
  EXPECT_TRUE(b.area->child(1).active_self()) << "the cutter shows the cutting line";
  EXPECT_TRUE(b.area->child(2).active_self());
  // Puts the piece on the mat again; with its collider off there is no second landing and no
  // second cue.
  b.piece->set_local_position(b.mat->world_position());
  b.h.step(3);
  EXPECT_EQ(b.h.cues().size(), 1u) << "the piece lands once";
}

TEST(Cutter, ItsAnimationAndSoundRunOnlyWhileTheFingerIsOverIt) {
  CuttingBench b;
  b.start_cutting();
  EXPECT_FLOAT_EQ(b.cutter->get<Cutter>()->prevSpeed, kSceneSpeed);
  const auto finger_on = [&](bool on) {
    // Half a unit above the centre is inside the cutter's 2 by 2 box, which reaches 1 unit up. The
    // finger stays down in both cases and only its place changes, so what is tested is being over
    // the cutter, not pressing.
    const Vec3 at = on ? b.cutter->world_position() + Vec3{0, 0.5f, 0} : Vec3{-30, -30, 0};
    b.h.world.input().set_finger(true, b.h.world.screen().world_to_screen(at.xy()));
    b.h.step();
  };
  finger_on(true);
  EXPECT_FLOAT_EQ(b.animator().speed, kSceneSpeed);
  EXPECT_EQ(b.h.last_audio_action(*b.cutter), "play");
  finger_on(false);
  EXPECT_FLOAT_EQ(b.animator().speed, 0);
  EXPECT_EQ(b.h.last_audio_action(*b.cutter), "stop");
  // The speed is 0 by now, so getting 1.5 back shows that the remembered speed is used.
  finger_on(true);
  EXPECT_FLOAT_EQ(b.animator().speed, kSceneSpeed);
}

TEST(Cutter, WithTheSoundOffItsSoundIsMutedWhenFirstEnabled) {
  for (int volume : {0, 1}) {
    CuttingBench b;
    // The preference is set after the bench is built and still counts, because the cutter comes in
    // later. A value of 1 means the sound is off.
    b.h.world.preferences().set_int("Volume", volume);
    b.bring_in_cutter();
    b.h.step();
    EXPECT_EQ(b.cutter->get<fx::AudioSource>()->mute, volume == 1);
  }
}

TEST(Cutter, TheBladeCutsNothingBeforeTheStartMark) {
  CuttingBench b;
  b.bring_in_cutter();
  b.touch(*b.dots[0]);
  EXPECT_EQ(b.dots[0]->local_scale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(b.animator().enabled());
}

TEST(Cutter, AtTheStartMarkTheCutterAnimatesTheBladeCutsAndTheMarkGoes) {
  CuttingBench b;
  b.start_cutting();
  EXPECT_TRUE(b.animator().enabled());
  EXPECT_TRUE(b.blade->get<physics::PolygonCollider>()->enabled());
  EXPECT_EQ(b.h.world.find("StartPoint"), nullptr);
  b.touch(*b.dots[0]);
  EXPECT_EQ(b.dots[0]->local_scale(), (Vec3{1, 1.9f, 1}));
  EXPECT_EQ(b.dots[0]->get<ui::Image>()->color, kCutColour);
}

TEST(CutFabric, The99thDotContactEndsTheCuttingAndLaterContactsChangeNoDot) {
  CuttingBench b;
  b.start_cutting();
  // Alternates between two dots, which shows that contacts are counted and not distinct dots. Dot
  // 2 is left untouched for the check on contact 100.
  for (int n = 0; n < 98; ++n) b.touch(*b.dots[static_cast<std::size_t>(n % 2)]);
  EXPECT_TRUE(b.animator().enabled());
  // Longer than the second between the last contact and the cutter's closing, so an end reached
  // too early would be seen.
  b.h.run_for(1.2);
  EXPECT_TRUE(b.animator().enabled()) << "98 contacts are not enough";
  b.touch(*b.dots[0]);
  b.touch(*b.dots[2]);
  EXPECT_EQ(b.dots[2]->local_scale(), (Vec3{1, 1, 1})) << "contact 100 changes no dot";
  b.h.run_for(1.0);
  EXPECT_FALSE(b.animator().enabled());
}

TEST(CutFabric, FromThe99thContactTheStepIsReportedThreeSecondsLater) {
  CuttingBench b;
  b.start_cutting();
  for (int n = 0; n < 98; ++n) b.touch(*b.dots[0]);
  // The 99th contact is made without touch(), whose extra leaving frame would put the time read
  // below one frame late.
  b.move_cutter_to(*b.dots[0]);
  const double cut = b.h.world.time().game_time;
  b.h.run_for(1.0 - testing_support::Harness::kDt);
  EXPECT_TRUE(b.animator().enabled());
  b.h.step();
  EXPECT_FALSE(b.animator().enabled());
  EXPECT_TRUE(playing(*b.cutter, "Close"));
  EXPECT_TRUE(b.cutter->get<ui::CanvasGroup>()->blocks_raycasts);
  EXPECT_FALSE(b.cutter->get<MyDragScript>()->enabled());
  const int frames = b.h.step_until([&] { return b.m.clickable() == 3; });
  // The cutter closes 1 s after the contact and the report follows 2 s later. A tolerance of half
  // a frame admits just one frame.
  EXPECT_NEAR(b.h.world.time().game_time - cut, 3.0, testing_support::Harness::kDt / 2) << frames;
  EXPECT_TRUE(b.h.logged("CloseCutFabric()"));
}

TEST(DragFabric, CloseCutFabricShowsTheCutPieceReskinsThePouchAndReportsTheKeychainGluePass) {
  CuttingBench b;
  // Landing the piece switches its image off, so the check that it is enabled again means
  // something. The cutting itself is skipped by calling CloseCutFabric directly.
  b.drop_piece_on_mat();
  b.drag_fabric->CloseCutFabric();
  ui::Image& piece = *b.piece->get<ui::Image>();
  EXPECT_EQ(piece.sprite, sprite("cut1"));
  EXPECT_TRUE(piece.enabled());
  EXPECT_TRUE(playing(*b.piece, "Close"));
  EXPECT_FALSE(b.h.world.find("Case0")->child(2).active_self());
  EXPECT_EQ(b.pouch->sprite, sprite("pouch0-1"));
  EXPECT_FALSE(b.area->active_self());
  EXPECT_TRUE(b.tick->active_self());
  EXPECT_EQ(b.m.clickable(), 3);
  EXPECT_EQ(b.overlay.requests(), 1);
}

}  // namespace
