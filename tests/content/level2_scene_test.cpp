// The Level 2 scene built for every pouch as the menus leave the game state
// record: no fault at its start, the names and wiring the Level 2 behaviours look
// for, and the whole level played with finger events as a person would, from
// the first step to Next, with the paint, patterns and pictures still on the
// pouch in the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "game/GameManager.h"
#include "game/rewardVideoCalling.h"
#include "level2/ColorPaint.h"
#include "level2/Glitters.h"
#include "level2/InstantiateObject.h"
#include "level2/LeftMenuLevel2.h"
#include "level2/Level2Records.h"
#include "level2/Patterns.h"
#include "level2/TowelMenu.h"
#include "platform/engine/object.h"
#include "platform/fx/animator.h"
#include "platform/fx/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/surfaces/paint_decal.h"
#include "platform/surfaces/paint_surface.h"
#include "platform/surfaces/scratch_surface.h"
#include "platform/surfaces/surface_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/content/player.h"
#include "content/scene_paths.h"

namespace {

using engine::FingerAction;
using engine::GameObject;
using engine::Vec2;

// Objects at or under `root`, shown or not, that pass `test`.
void collect(GameObject& root, const std::function<bool(GameObject&)>& test, std::vector<GameObject*>& out) {
  // A parent is listed before its children, and the walk goes on below an object that fails the
  // test.
  if (test(root)) out.push_back(&root);
  for (GameObject* child : root.children()) collect(*child, test, out);
}

// Level 2 opened on a chosen pouch, with a finger that stays down between calls. The pouch number
// goes into the game state before the level is loaded, so the level's start already finds it;
// setting it later would leave another case showing.
struct Level2Scene : testing_support::Player {
  explicit Level2Scene(int pouch) {
    world.load_scene_now(0);
    step();
    level2_records::game_state(world).PouchNumber = pouch;
    world.load_scene(scene_names::kLevel2);
    step(3);
  }
  LeftMenuLevel2& menu() { return *engine::instance_of<LeftMenuLevel2>(world); }
  // The pouch number is the index into Cases, and at() throws on a number outside the list instead
  // of reading past it.
  GameObject& chosen_case() {
    return *menu().Cases.at(static_cast<std::size_t>(level2_records::game_state(world).PouchNumber));
  }
  // Starts from the scene's roots and does not look at the active flag, so hidden pages and
  // templates are found too.
  std::vector<GameObject*> everywhere(const std::function<bool(GameObject&)>& test) const {
    std::vector<GameObject*> out;
    for (GameObject* root : world.roots()) collect(*root, test, out);
    return out;
  }
  // Child 1 of a case is its clean look, and that look's child 0 carries the paint layer. The
  // tests below use the same fixed child order, so moving children in the scene breaks them.
  surfaces::PaintSurface& paint() { return *chosen_case().child(1).child(0).get<surfaces::PaintSurface>(); }

  Vec2 pouch_middle() { return chosen_case().get<ui::RectTransform>()->screen_rect().center(); }
  // Shape pixels of the paint layer on the line between two screen points that hold no paint.
  int unpainted_along(Vec2 from, Vec2 to) {
    const surfaces::PaintSurface& layer = paint();
    const ui::Rect rect = layer.object().get<ui::RectTransform>()->screen_rect();
    int bare = 0;
    // Takes 101 samples, ends included, and maps each from the layer's screen rectangle to its own
    // pixels. The 323 pixel stroke tested below is sampled about every 3 pixels. Points outside
    // the pouch's shape are skipped, as no paint is due there.
    for (int i = 0; i <= 100; ++i) {
      const Vec2 p = from + (to - from) * (static_cast<float>(i) / 100);
      const int x = static_cast<int>((p.x - rect.min.x) / rect.size().x * static_cast<float>(layer.width()));
      const int y = static_cast<int>((p.y - rect.min.y) / rect.size().y * static_cast<float>(layer.height()));
      if (layer.inside_shape(x, y) && layer.pixel(x, y)[3] == 0) ++bare;
    }
    return bare;
  }
  // Counts layer pixels beyond the outline with any alpha at all, so even a faint edge of paint
  // there is found.
  int painted_outside() {
    const surfaces::PaintSurface& layer = paint();
    int outside = 0;
    for (int y = 0; y < layer.height(); ++y)
      for (int x = 0; x < layer.width(); ++x)
        if (!layer.inside_shape(x, y) && layer.pixel(x, y)[3] != 0) ++outside;
    return outside;
  }

  // --- the finger ---------------------------------------------------------------
  Vec2 centre(const GameObject& o) const { return o.get<ui::RectTransform>()->screen_rect().center(); }
  // For things placed in the world, such as the water drops, whose position has to be projected to
  // the screen before a finger can reach it.
  Vec2 at_world(const GameObject& o) const { return world.screen().world_to_screen(o.world_position().xy()); }
  // The interstitial overlay takes every touch while it is up.
  void wait_out_ads() {
    while (shown("AdsManager/AdCanvas")) step();
  }
  // Waiting comes first, since a press made under the overlay would be lost. The position is kept
  // so that slide() and up() carry on from it.
  void down(Vec2 at) {
    wait_out_ads();
    finger_ = at;
    world.input().push({FingerAction::down, at});
    step();
  }
  void up() {
    world.input().push({FingerAction::up, finger_});
    step();
  }
  // Slides the held finger to `to`, `per_frame` screen pixels a frame.
  void slide(Vec2 to, float per_frame = 24) {
    const Vec2 from = finger_;
    // The division is cut to a whole number, so a frame may cover a little more than asked: 100
    // pixels at 24 take 4 frames of 25. At least one frame is used, so even a zero distance sends
    // a move.
    const int frames = std::max(1, static_cast<int>((to - from).length() / per_frame));
    // Counting from 1 skips the place where the finger already is, and the last part ends at `to`.
    for (int i = 1; i <= frames; ++i) {
      finger_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      world.input().push({FingerAction::move, finger_});
      step();
    }
  }
  // A person taps a button once its menu or bar has slid in, not while it flies past.
  void press_on(const std::string& path) {
    // The ad is waited out before the slides are looked at. Neither wait has a limit, so a tween
    // that never ended would hang the test here.
    wait_out_ads();
    while (menu().object().get<fx::Tweens>()->is_playing("Open") ||
           menu().BottomMenu->get<fx::Tweens>()->is_playing("Open"))
      step();
    tap(path);
    step();
  }
  // Waits, up to `limit` seconds, for the object to be shown.
  bool wait_for_shown(const std::string& path, double limit = 5) {
    // The limit is in game time, so it does not depend on how fast the machine runs the frames.
    // The result is read afresh after the loop, so an object shown by the last step still counts.
    const double end = world.time().game_time + limit;
    while (!shown(path) && world.time().game_time < end) step();
    return shown(path);
  }
  // `done` runs once more after the loop to give the result, so it must be a plain question
  // without side effects.
  bool wait_until(const std::function<bool()>& done, double limit = 15) {
    const double end = world.time().game_time + limit;
    while (!done() && world.time().game_time < end) step();
    return done();
  }
  // A missing or hidden object simply answers false, which lets the waits poll for buttons not
  // there yet. The path must name an object with a Button, as that is not checked.
  bool pressable(const std::string& path) const {
    const GameObject* o = world.find(path);
    return o && o->active_in_hierarchy() && o->get<ui::Button>()->accepts_clicks();
  }
  // Where the finger last was, in screen pixels; set by down() and slide().
  Vec2 finger_;
};

class Level2EveryPouch : public ::testing::TestWithParam<int> {};

TEST_P(Level2EveryPouch, StartsWithoutAFaultOnTheChosenDirtyPouch) {
  Level2Scene s(GetParam());
  EXPECT_EQ(s.world.scene_name(), "Level2");
  EXPECT_EQ(s.count_log(engine::LogLevel::error), 0);
  EXPECT_EQ(s.count_log(engine::LogLevel::warning), 0);
  // Exactly the chosen case may be active; a second one left on would show two pouches at once.
  for (std::size_t p = 0; p < s.menu().Cases.size(); ++p)
    EXPECT_EQ(s.menu().Cases[p]->active_self(), static_cast<int>(p) == GetParam()) << p;
  EXPECT_TRUE(s.chosen_case().child(0).active_in_hierarchy()) << "the dirty look from the start";
  EXPECT_FALSE(s.chosen_case().child(1).active_self()) << "the clean look comes with the brush";
  EXPECT_TRUE(s.pressable("WashButton"));
  // The steps open in order, so at the start the buttons of later steps must refuse clicks.
  for (const char* later : {"TowelButton", "BrushButton", "PaintButton", "SprayButton", "DoneButton"}) EXPECT_FALSE(s.pressable(later)) << later;
}

TEST_P(Level2EveryPouch, HasWhatTheCleaningToolsLookForOnThePouch) {
  Level2Scene s(GetParam());
  GameObject& dirty = s.chosen_case().child(0);
  GameObject& spots = *s.world.find(scene_paths::work_area(GetParam(), "DirtyLook/WaterSpots"));
  // wash() below goes through ten spots by index, so this count and the two must change together.
  ASSERT_EQ(spots.child_count(), 10u);
  for (GameObject* spot : spots.children()) {
    EXPECT_EQ(spot->name(), "Water");
    EXPECT_NE(spot->get<physics::BoxCollider>(), nullptr);
    EXPECT_GE(spot->child_count(), 1u) << "the spot's marker";
  }
  EXPECT_NE(dirty.child(1).get<ui::Image>(), nullptr) << "the dust overlay";
  // The dirt lies in child 3 of the clean look, and the layer that is scratched away is its first
  // child.
  GameObject& dirt = s.chosen_case().child(1).child(3);
  EXPECT_NE(dirt.child(0).get<surfaces::ScratchSurface>(), nullptr);
  GameObject& patterns = s.chosen_case().child(1).child(1);
  ASSERT_EQ(patterns.child_count(), 6u);
  for (GameObject* pattern : patterns.children()) EXPECT_NE(pattern->get<fx::Animator>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pouches, Level2EveryPouch, ::testing::Values(0, 1, 2, 3));

TEST(Level2Scene, EveryLockableButtonHasItsOwnLockAndEveryMenuHasFreeAndLockedItems) {
  Level2Scene s(0);
  std::vector<int> ids;
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<rewardVideoCalling>() != nullptr; }))
    ids.push_back(o->get<rewardVideoCalling>()->ID);
  // A set drops repeats, so IDs 4, 4, 5 would give 2 against 3 and fail.
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "a lock ID a button";
  // A button counts as locked when it carries the reward video component; whether it has been
  // unlocked is not looked at.
  const auto locked = [](const std::vector<engine::ObjectRef>& buttons) {
    return std::count_if(buttons.begin(), buttons.end(),
                         [](const engine::ObjectRef& b) { return b->get<rewardVideoCalling>() != nullptr; });
  };
  struct Menu {
    const char* name;
    std::vector<engine::ObjectRef> buttons;
    // The fewest items the menu may offer; more are accepted.
    std::size_t at_least;
  };
  std::vector<Menu> menus;
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<ColorPaint>() != nullptr; }))
    menus.push_back({"colours", o->get<ColorPaint>()->Buttons, 8});
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<Glitters>() != nullptr; }))
    menus.push_back({"glitters", o->get<Glitters>()->Buttons, 6});
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<Patterns>() != nullptr; }))
    menus.push_back({"patterns", o->get<Patterns>()->Buttons, 6});
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<TowelMenu>() != nullptr; }))
    menus.push_back({"towels", o->get<TowelMenu>()->Buttons, 2});
  for (GameObject* o : s.everywhere([](GameObject& g) { return g.get<InstantiateObject>() != nullptr; }))
    menus.push_back({o->name().c_str(), o->get<InstantiateObject>()->Buttons, 6});
  // Paint and spray both use ColorPaint, and stickers and diamonds both use InstantiateObject, so
  // five searches give seven menus. A missing one would otherwise slip past the loop below
  // unnoticed.
  EXPECT_EQ(menus.size(), 7u) << "paint, spray, glitter, patterns, towels, stickers, diamonds";
  for (const Menu& m : menus) {
    EXPECT_GE(m.buttons.size(), m.at_least) << m.name;
    EXPECT_GT(locked(m.buttons), 0) << m.name;
    EXPECT_LT(locked(m.buttons), static_cast<long>(m.buttons.size())) << m.name;
  }
}

// From the first step to Next, with the finger only.
class Level2PlayedByHand : public ::testing::TestWithParam<int> {
 protected:
  // Holds the pump in one long drag and brings its nozzle to the ten spots in turn, waiting for
  // each to appear before moving on.
  void wash(Level2Scene& s) {
    s.press_on("WashButton");
    ASSERT_TRUE(s.wait_for_shown("Pump"));
    s.step(30);
    GameObject& pump = s.need("Pump");
    // The nozzle tip, where the pump waters, from the picture's middle on screen.
    const Vec2 nozzle{-114, -120};
    s.down(s.centre(pump));
    GameObject& spots = s.chosen_case().child(0).child(2);
    for (std::size_t k = 0; k < 10; ++k) {
      ASSERT_TRUE(s.wait_until([&] { return spots.child(k).active_self(); }, 2)) << "spot " << k;
      // The gap between finger and pump is measured again for each spot, so the aim stays right if
      // the pump is not centred under the finger. With no gap and a spot at (500, 400), the finger
      // goes to (614, 520) and the tip, 114 left and 120 up, meets the spot.
      const Vec2 grab = s.finger_ - s.centre(pump);
      s.slide(s.centre(spots.child(k)) - nozzle + grab);
      s.step(2);
    }
    s.up();
    ASSERT_TRUE(s.wait_until([&] { return s.pressable("TowelButton"); }, 3)) << "washing done";
  }
  void towel(Level2Scene& s) {
    s.press_on("TowelButton");
    ASSERT_TRUE(s.wait_for_shown("TowelPage"));
    s.step(40);
    s.press_on("Towel1");
    s.step(50);
    GameObject& towel = *s.world.find(scene_paths::tool("Towel"));
    s.down(s.centre(towel));
    // The drops are searched for again each round, because wiped ones drop out of the list. The
    // 200 rounds only keep a drop that cannot be wiped from looping for ever; the wait after the
    // loop then fails.
    for (int rounds = 0; rounds < 200; ++rounds) {
      std::vector<GameObject*> drops =
          s.everywhere([](GameObject& g) { return g.tag() == "WaterDrop" && g.active_in_hierarchy(); });
      if (drops.empty()) break;
      const Vec2 grab = s.finger_ - s.centre(towel);
      const Vec2 drop = s.at_world(*drops.front());
      s.slide(drop + grab, 60);
      // From the drop the towel is drawn 260 pixels down the screen, in 4 frames of 65.
      s.slide(drop + grab + Vec2{0, 260}, 60);
    }
    s.up();
    ASSERT_TRUE(s.wait_until([&] { return s.pressable("BrushButton"); }, 3)) << "towelling done";
  }
  void brush_and_dry(Level2Scene& s) {
    s.press_on("BrushButton");
    ASSERT_TRUE(s.wait_for_shown(scene_paths::tool("BrushAndDrier/Brush")));
    s.step(30);
    const ui::Rect pouch = s.chosen_case().get<ui::RectTransform>()->screen_rect();
    s.down(s.centre(s.need(scene_paths::tool("BrushAndDrier/Brush"))));
    // Sweeps the pouch in rows 50 pixels apart, running 20 past both sides so the edges are
    // brushed too. The extra 1 keeps a last row that rounding would lose, and the sweep stops once
    // the drier is out.
    for (float y = pouch.min.y; y <= pouch.max.y + 1 && !s.shown("Drier"); y += 50) {
      s.slide({pouch.min.x - 20, y}, 70);
      s.slide({pouch.max.x + 20, y}, 70);
    }
    s.up();
    ASSERT_TRUE(s.wait_for_shown("Drier", 2)) << "brushing done";
    s.step(30);
    s.down(s.centre(s.need("Drier")));
    // The drier works while it is held, so the finger stays still here and no move is sent.
    s.run_for(10.2);
    s.up();
    ASSERT_TRUE(s.wait_until([&] { return s.pressable("PaintButton"); }, 3)) << "drying done";
  }
  // Opens a decorating tool once the last switch is over, and chooses an item of it.
  void open(Level2Scene& s, const std::string& tool, const std::string& item) {
    // Both conditions are needed: the button may already accept clicks while the menu is still
    // busy with the last switch.
    ASSERT_TRUE(s.wait_until([&] { return s.menu().check && s.pressable(tool); }, 5)) << tool;
    s.press_on(tool);
    ASSERT_TRUE(s.wait_until([&] { return s.pressable(item); }, 3)) << item;
    s.press_on(item);
  }
  // Carries a hand tool across the pouch, painting.
  void paint_with(Level2Scene& s, const std::string& tool) {
    // The tool comes half a second after the choice and grows in.
    ASSERT_TRUE(s.wait_for_shown(tool, 1));
    // Taking hold before the tool has finished growing would start the stroke with a tool not yet
    // at its full size.
    s.run_for(1);
    const Vec2 middle = s.pouch_middle();
    s.down(s.centre(s.need(tool)));
    s.slide(middle + Vec2{-150, -60});
    // This is the fast stroke: 323 pixels at 90 a frame make 3 frames of about 108 pixels, far
    // enough apart to leave gaps unless the layer joins the points. The test checks this same line
    // for bare pixels.
    s.slide(middle + Vec2{150, 60}, 90);
    s.slide(middle + Vec2{-120, 90}, 90);
    s.up();
  }
  void place(Level2Scene& s, const std::string& tool, const std::string& item) {
    open(s, tool, item);
    ASSERT_TRUE(s.wait_until([&] { return s.pressable("Ok"); }, 2)) << "OK over the pouch";
    s.press_on("ZoomIn");
    s.step(20);
    s.press_on("Ok");
    // The waiting point must be gone before the next tool is opened, which shows that OK was
    // taken.
    ASSERT_TRUE(s.wait_until([&] { return !s.shown("InstantiatePoint"); }, 1));
  }
};

TEST_P(Level2PlayedByHand, FromWashingToNextWithThePouchDecoratedInThePhoto) {
  Level2Scene s(GetParam());
  wash(s);
  towel(s);
  brush_and_dry(s);
  EXPECT_FALSE(s.chosen_case().child(0).active_self()) << "the dirty look is gone";

  open(s, "PaintButton", "Colour2");
  paint_with(s, "Paint");
  // Kept to compare with the count after the glitter, which must add to it.
  const std::size_t painted = s.paint().painted_pixels();
  EXPECT_GT(painted, 1500u) << "a visible stroke";
  EXPECT_EQ(s.unpainted_along(s.pouch_middle() + Vec2{-150, -60}, s.pouch_middle() + Vec2{150, 60}), 0)
      << "a fast stroke leaves no gaps";
  EXPECT_EQ(s.painted_outside(), 0) << "paint only inside the outline";
  open(s, "GlitterButton", "Glitter0");
  paint_with(s, "GlitterBrush");
  EXPECT_GT(s.paint().painted_pixels(), painted);
  open(s, "PatternsButton", "Pattern1");
  // Confirmed pictures become children of this object, so its count tells how many reached the
  // pouch.
  GameObject& placed = s.chosen_case().child(1).child(4);
  place(s, "StickersButton", "Sticker3");
  place(s, "DiamondsButton", "Diamond1");
  EXPECT_EQ(placed.child_count(), 2u) << "the sticker and the diamond are on the pouch";
  open(s, "SprayButton", "SprayColour4");
  const std::size_t before_spray = s.paint().painted_pixels();
  paint_with(s, "Spray");
  EXPECT_GT(s.paint().painted_pixels(), before_spray);

  // Done opens only after paint, glitter, patterns, stickers, diamonds and spray have each been
  // used, so dropping one of the steps above would fail here.
  ASSERT_TRUE(s.wait_until([&] { return s.pressable("DoneButton"); }, 2)) << "six first uses";
  s.press_on("DoneButton");
  // The times below are counted from this click: the photo at 2 s, the win sound at 2.5 s and the
  // Next button at 6.5 s.
  const double done_at = s.events("click").back().t;
  ASSERT_TRUE(s.wait_for_shown("Capture", 3));
  EXPECT_NEAR(s.world.time().game_time - done_at, 2.0, 0.05);
  s.run_for(1);
  s.press_on("Canvas/Show/Capture/Frame");
  EXPECT_EQ(s.events("sound").back().number("cue"), 7) << "a tap on the photo chimes";
  ASSERT_TRUE(s.wait_for_shown("Level2", 6));
  EXPECT_NEAR(s.world.time().game_time - done_at, 6.5, 0.05);
  std::vector<engine::TraceEvent> cues = s.events("sound");
  // The win sound is searched for by its cue, since the tap on the photo came about half a second
  // later and its sound now stands behind it in the log.
  const auto win = std::find_if(cues.begin(), cues.end(), [](const engine::TraceEvent& e) { return e.number("cue") == 6; });
  ASSERT_NE(win, cues.end());
  EXPECT_NEAR(win->t - done_at, 2.5, 0.05);

  // In the photo: the paint, the pattern and both pictures.
  EXPECT_TRUE(s.chosen_case().active_in_hierarchy());
  // The paint must survive the move into the photo, so the count may not fall below what it was
  // before the spray.
  EXPECT_GE(s.paint().painted_pixels(), before_spray);
  EXPECT_TRUE(s.chosen_case().child(1).child(1).child(1).active_in_hierarchy()) << "pattern 1";
  for (GameObject* picture : placed.children()) EXPECT_TRUE(picture->active_in_hierarchy());
  EXPECT_EQ(s.count_log(engine::LogLevel::error), 0);

  s.press_on("Level2");
  ASSERT_TRUE(s.run_until_scene(scene_names::kMainMenu));
  s.step(2);
  EXPECT_TRUE(s.shown("StartPanel"));
}

// The full play is long, so it runs on two pouches, while the start and wiring tests above cover
// four.
INSTANTIATE_TEST_SUITE_P(Pouches, Level2PlayedByHand, ::testing::Values(0, 2));

}  // namespace

namespace {

// The clean pouch with the decorating menu open, as the drier leaves them.
void open_decorating(Level2Scene& s) {
  // Skips the cleaning by setting its result by hand: dirty look off, clean look on, and the dirt
  // over it off. CurrentButton is set before EnableButton(), which opens the menu for the step it
  // finds there.
  s.wait_out_ads();
  GameObject& pouch = s.chosen_case();
  pouch.child(0).set_active(false);
  pouch.child(1).set_active(true);
  pouch.child(1).child(3).set_active(false);
  s.menu().CurrentButton = 3;
  s.menu().EnableButton();
  s.step();
}

TEST(Level2Scene, AColourChosenJustBeforeAToolSwitchStillLetsTheMenuTakeTheNextColour) {
  Level2Scene s(0);
  open_decorating(s);
  s.press_on("PaintButton");
  ASSERT_TRUE(s.wait_until([&] { return s.menu().check && s.pressable("Colour0"); }, 3));
  s.press_on("Colour0");
  // The brush comes half a second after a colour is chosen, so this press falls in between and the
  // page closes with that choice still under way.
  s.press_on("GlitterButton");
  ASSERT_TRUE(s.wait_for_shown("GlitterPage", 2)) << "the switch was taken";
  ASSERT_FALSE(s.shown("PaintPage"));
  // Long enough for anything the first choice left running to come to an end before the paint page
  // is opened again.
  s.run_for(1.6);
  s.press_on("PaintButton");
  ASSERT_TRUE(s.wait_until([&] { return s.menu().check && s.pressable("Colour3"); }, 3));
  s.press_on("Colour3");
  // Just past the half second after which the tool comes with its colour.
  s.run_for(0.6);
  const ColorPaint& paint = *s.need("PaintColors").get<ColorPaint>();
  const engine::Color painted = paint.Paint->get<surfaces::PaintDecal>()->color;
  // Colour3 is entry 3 of the list. Alpha is left out of the comparison, as only the hue tells
  // which colour was taken.
  const engine::Color wanted = paint.PaintColor.at(3);
  EXPECT_EQ(painted.r, wanted.r);
  EXPECT_EQ(painted.g, wanted.g);
  EXPECT_EQ(painted.b, wanted.b);
}

TEST(Level2Scene, TheGlitterBrushLaysTheChosenGlitterTextureOnThePouch) {
  Level2Scene s(3);
  // Glitter 1 as the front end would decode it: alternate columns of two colours.
  std::vector<std::string> asked;
  // Stands in for the front end's decoder: it notes the name asked for and returns a 2 by 2 tile.
  // Pixels 0 and 2, the left column, have red 20; pixels 1 and 3, the right column, have red 250.
  s.world.service<surfaces::SurfaceSystem>().set_picture_loader([&](const std::string& asset) {
    asked.push_back(asset);
    auto tile = std::make_shared<ui::PixelBuffer>(2, 2);
    for (int i = 0; i < 4; ++i) {
      std::uint8_t* px = &tile->rgba[static_cast<std::size_t>(i) * 4];
      px[0] = i % 2 ? 250 : 20;
      px[1] = 120;
      px[2] = i % 2 ? 20 : 250;
      px[3] = 255;
    }
    return tile;
  });
  open_decorating(s);
  s.press_on("GlitterButton");
  ASSERT_TRUE(s.wait_until([&] { return s.menu().check && s.pressable("Glitter1"); }, 3));
  s.press_on("Glitter1");
  ASSERT_TRUE(s.wait_for_shown("GlitterBrush", 1));
  s.run_for(1);
  s.down(s.centre(s.need("GlitterBrush")));
  s.slide(s.pouch_middle() + Vec2{-100, 0});
  s.slide(s.pouch_middle() + Vec2{100, 0});
  s.up();
  // One entry means the picture was loaded once for the whole stroke, and that it was the chosen
  // glitter's.
  EXPECT_EQ(asked, (std::vector<std::string>{"level2/glitter1.svg"}));
  std::set<std::uint8_t> reds;
  const surfaces::PaintSurface& layer = s.paint();
  // Reads the layer's middle row, where the stroke ran, and skips bare pixels. Just 20 and 250 may
  // turn up: a blend would add values in between, and a flat colour would leave a single one.
  for (int x = 0; x < layer.width(); ++x)
    if (layer.pixel(x, layer.height() / 2)[3] != 0) reds.insert(layer.pixel(x, layer.height() / 2)[0]);
  EXPECT_EQ(reds, (std::set<std::uint8_t>{20, 250})) << "the tile's two colours side by side";
  EXPECT_EQ(s.painted_outside(), 0);
}

}  // namespace

namespace {

TEST(Level2Scene, APlacedStickersFrameButtonsActOnThatSticker) {
  Level2Scene s(0);
  open_decorating(s);
  s.press_on("StickersButton");
  ASSERT_TRUE(s.wait_until([&] { return s.menu().check && s.pressable("Sticker1"); }, 3));
  s.press_on("Sticker1");
  ASSERT_TRUE(s.wait_until([&] { return s.pressable("Ok"); }, 1)) << "OK over the pouch";
  // The point is kept across the second choice, so the check below looks at the same parent for
  // both stickers.
  GameObject& point = s.need("InstantiatePoint");
  s.press_on("Sticker2");
  s.step();
  ASSERT_EQ(point.child_count(), 1u) << "the second sticker took the first one's place";
  GameObject& sticker = *point.children().back();
  ASSERT_TRUE(s.wait_until([&] { return s.pressable("Ok"); }, 1));
  // One press more than the limit allows, to show that the fourth no longer enlarges the sticker.
  // The pause lets each step finish before the next.
  for (int press = 0; press < 4; ++press) {
    s.press_on("ZoomIn");
    s.run_for(0.25);
  }
  EXPECT_NEAR(sticker.local_scale().x, 1.3f, 1e-4f) << "three steps up at most";
  s.press_on("Remove");
  s.step();
  EXPECT_FALSE(s.shown("InstantiatePoint"));
  // Remove must not act like OK, which would have moved the sticker here.
  EXPECT_EQ(s.chosen_case().child(1).child(4).child_count(), 0u) << "nothing went onto the pouch";
  // The search also finds hidden objects, so a sticker that was merely switched off would be
  // counted beside the template and fail the test.
  const std::vector<GameObject*> templates = s.everywhere([](GameObject& g) { return g.name() == "PlacedPicture"; });
  ASSERT_EQ(templates.size(), 1u) << "the sticker is gone, the hidden template stays";
  EXPECT_FALSE(templates.front()->active_self());
  // Time for the menu to come back before its button is tried.
  s.run_for(0.5);
  EXPECT_TRUE(s.pressable("DiamondsButton")) << "the menu is back";
}

}  // namespace
