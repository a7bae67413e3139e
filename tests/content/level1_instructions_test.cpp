// One clear instruction at each gesture of Level 1: every step says what to do in
// one line under the title, the line changes as the step's gesture changes (the
// brush, then the drier; the keychain carried, then pressed on), and no line,
// stopwatch or second instruction stands on once its gesture is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene_paths.h"
#include "game/ScratchProgressHandler.h"
#include "level1/AirGun.h"
#include "level1/AttachedItem.h"
#include "level1/DragFabric.h"
#include "level1/LeftMenuButtons.h"
#include "platform/ui/text.h"
#include "tests/content/level1_steps.h"
#include "tests/content/player.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::Player;

constexpr const char* kTitle = "Make your pouch";
constexpr const char* kTapTheTool = "Tap the glowing tool on the left";

struct LineCase {
  std::string name;  // the step's button
  int step;
  std::string line;
  std::string items = {};  // a container of per-design items: only the design's comes out
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class Level1Instructions : public ::testing::Test {
 protected:
  Level1Instructions() { level1_steps::open_level(p); }
  void open_step(int step, const std::string& button) { level1_steps::open_step(p, step, button, 0.5); }
  // Every line of words the player can read in the level, but its title and the
  // stopwatch's digit (an ad's loading card is not the level's).
  std::vector<std::string> words_shown() const {
    std::vector<std::string> out;
    for (const ui::Text* text : p.world.find_all_live<ui::Text>()) {
      const engine::GameObject& o = text->object();
      if (o.active_in_hierarchy() && o.path().starts_with("Canvas/") && text->text != kTitle &&
          o.name() != "ClockDigit" && !text->text.empty())
        out.push_back(text->text);
    }
    return out;
  }
  engine::GameObject& in_work_area(const std::string& part) const {
    return p.need(scene_paths::work_area(0, part));
  }
  Player p;
};

TEST_F(Level1Instructions, TheMenuSaysToTapTheToolAtTheStartAndOnlyUntilItIsTapped) {
  p.run_for(0.6);
  EXPECT_EQ(words_shown(), std::vector<std::string>{kTapTheTool});
  p.tap(scene_paths::step_button("Wash"));
  p.run_for(0.5);
  EXPECT_EQ(words_shown(), std::vector<std::string>{"Carry the bottle's nozzle onto the blue spot"});
}

class EachStep : public Level1Instructions, public ::testing::WithParamInterface<LineCase> {};

TEST_P(EachStep, SaysWhatToDoInOneLine) {
  open_step(GetParam().step, GetParam().name);
  EXPECT_EQ(words_shown(), std::vector<std::string>{GetParam().line});
  if (GetParam().items.empty()) return;
  std::vector<std::string> out;
  for (const engine::GameObject* item : p.need(scene_paths::tool(GetParam().items)).children())
    if (item->active_self()) out.push_back(item->name());
  EXPECT_EQ(out, std::vector<std::string>{GetParam().name + "0"}) << "design 0's, and nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EachStep,
    ::testing::Values(LineCase{"Wash", 0, "Carry the bottle's nozzle onto the blue spot"},
                      LineCase{"Towel", 1, "Rub the towel over the water drops"},
                      LineCase{"Dry", 2, "Scrub the dirt off the pouch with the brush"},
                      LineCase{"Glue", 3, "Hold the glue gun's tip on the ring"},
                      LineCase{"Cut", 4, "Drag the fabric onto the cutting mat"},
                      LineCase{"KeyChain", 5, "Drag the keychain onto its glue spot", "KeyChains"},
                      LineCase{"Sticker", 6, "Drag the sticker onto its glue spot", "Stickers"}),
    testing_support::CaseName{});

TEST_F(Level1Instructions, TheDrierSaysHowToDryOnceTheBrushIsDone) {
  open_step(2, "Dry");
  in_work_area("BrushPanel/Dirt/DirtLayer").require<ScratchProgressHandler>().report(1);
  p.run_for(0.5);
  EXPECT_EQ(words_shown(), std::vector<std::string>{"Hold the drier down to dry the pouch"});
}

TEST_F(Level1Instructions, TheDrierItsBarAndTheStopwatchLeaveWhenDryingEnds) {
  open_step(2, "Dry");
  in_work_area("BrushPanel/Dirt/DirtLayer").require<ScratchProgressHandler>().report(1);
  p.run_for(0.5);
  AirGun& drier = p.need(scene_paths::tool("BrushAndDrier/Drier")).require<AirGun>();
  drier.on_press({});
  p.run_for(2);  // the stopwatch is counting
  drier.on_release({});
  drier.EndDrying();
  p.run_for(1);
  EXPECT_EQ(words_shown(), std::vector<std::string>{kTapTheTool}) << "only the menu's call for the next step";
  EXPECT_FALSE(p.shown(scene_paths::work_area(0, "BrushPanel/DryingProgress/StopWatch")));
  EXPECT_FALSE(p.shown(scene_paths::tool("BrushAndDrier/Drier")));
}

TEST_F(Level1Instructions, TheCutterSaysHowToCutAndItsLineGoesWithTheCutPiece) {
  open_step(4, "Cut");
  p.need(scene_paths::tool("CutTool")).child(1).set_active(true);  // the fabric lies on the mat
  p.run_for(0.5);
  EXPECT_EQ(words_shown(), std::vector<std::string>{"Roll the cutter's wheel along the dotted line"});
  engine::instance_of<DragFabric>(p.world)->CloseCutFabric();
  p.run_for(1.5);
  EXPECT_EQ(words_shown(), std::vector<std::string>{kTapTheTool}) << "the cutter's line does not stand on";
}

TEST_F(Level1Instructions, TheKeychainOnItsSpotIsPressedOnWithOneInstruction) {
  open_step(5, "KeyChain");
  level1::land_on_spot(in_work_area("KeyChainPanel/KeyChainDefault"), 14, p.need("Canvas/Displays/PressProgress"));
  p.run_for(0.5);
  EXPECT_EQ(words_shown(), std::vector<std::string>{"Keep your finger on it till the bar fills"})
      << "the player's own finger presses it on, and only while it stays";
}

}  // namespace
