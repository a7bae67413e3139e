// The built-in Level 2 player run as the real program, headless at a fixed step:
// after Level 1 it takes the pouch choice to Level 2, plays the three preparation
// steps and six decorating tools with the finger, and its trace shows the buttons
// in their order, the tools at work and the timing of the finishing show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "content/scene_paths.h"

namespace {

using nlohmann::json;
using program_run::kFrame;
using program_run::PlayRun;
using program_run::ProgramRun;

const std::string kMenuButtons = scene_paths::step_button("");

int clicks(const PlayRun& r, const std::string& action) {
  int n = 0;
  for (const json& e : r.of_kind("click")) n += e.value("action", "") == action;
  return n;
}
// The Level 2 menu buttons clicked, by name, in order, with Done at the end.
std::vector<std::string> buttons(const PlayRun& r) {
  return r.clicked({"LeftMenuLevel2.ButtonClick", "LeftMenuLevel2.DoneClick"});
}

class Level2Autoplay : public ProgramRun {
 protected:
  Level2Autoplay() : ProgramRun("level2") {}
};

class EveryPouchPlayed : public Level2Autoplay, public ::testing::WithParamInterface<int> {
 protected:
  PlayRun play() const { return run("--quit-after 500 --autoplay level2 --pouch " + std::to_string(GetParam())); }
};

TEST_P(EveryPouchPlayed, GoesFromLevel1sNextThroughThePouchChoiceToLevel2sNext) {
  const PlayRun r = play();
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  const auto level1 = r.first("scene", "name", "Level1");
  const auto pouch =
      r.first("click", "object", scene_paths::pouch_tile(GetParam()), level1.value_or(0));
  const auto level2 = r.first("scene", "name", "Level2");
  ASSERT_TRUE(level1 && pouch && level2);
  EXPECT_LT(*level1, *pouch);
  EXPECT_LT(*pouch, *level2);
  EXPECT_TRUE(r.first("click", "object", scene_paths::kLevel1Next).has_value()) << "Level 1 played to its Next";
  const auto next = r.first("click", "object", scene_paths::kLevel2Next);
  ASSERT_TRUE(next.has_value());
  EXPECT_TRUE(r.first("click", "action", "GotoScene.SceneName", *next).has_value()) << "Level 2's Next leads to the menu";
  EXPECT_TRUE(r.first("scene", "name", "LoadingScene", *next).has_value());
  for (const json& line : r.of_kind("log")) {
    EXPECT_NE(line["level"], "error") << line.dump();
    EXPECT_NE(line["level"], "warning") << line.dump();
  }
}

TEST_P(EveryPouchPlayed, PressesTheStepsInOrderThenEveryDecoratingToolThenDone) {
  const PlayRun r = play();
  EXPECT_EQ(buttons(r),
            (std::vector<std::string>{"WashButton", "TowelButton", "BrushButton", "PaintButton", "GlitterButton",
                                      "PatternsButton", "StickersButton", "DiamondsButton", "SprayButton",
                                      "DoneButton"}));
}

// The tools at work, as the trace shows them: the brushes, the drier and the spray
// heard while carried over the pouch, and both pictures confirmed. Each menu gets
// one choice and Done still comes, so all six choices were applied: a locked item
// would only have asked for a rewarded ad.
TEST_P(EveryPouchPlayed, UsesEveryToolWithTheFingerOnUnlockedItemsOnly) {
  const PlayRun r = play();
  for (const char* tool : {"BrushAndDrier/Brush", "BrushAndDrier/Drier", "PaintBottle/Paint", "GlitterBrush",
                           "SprayCan/Spray"})
    EXPECT_TRUE(r.first("audio", "object", scene_paths::tool(tool)).has_value()) << tool;
  EXPECT_EQ(clicks(r, "InstantiateOptions.Ok"), 2);
  EXPECT_EQ(clicks(r, "InstantiateOptions.ZoomIn"), 2);
  EXPECT_EQ(clicks(r, "ColorPaint.ChangeBottle"), 2) << "a paint colour and a spray colour";
  EXPECT_EQ(clicks(r, "Glitters.ChangeTexture"), 1);
  EXPECT_EQ(clicks(r, "Patterns.EnablePattern"), 1);
  EXPECT_EQ(clicks(r, "InstantiateObject.KeyChains"), 2);
  EXPECT_EQ(clicks(r, "LeftMenuLevel2.DoneClick"), 1);
}

// Done: the capture at 2 s (its camera click), cue 6 at 2.5 s, and at 6.5 s Next
// (its chime) with the interstitial overlay the player sees come up.
TEST_P(EveryPouchPlayed, RunsTheFinishingShowOnItsTimes) {
  const PlayRun r = play();
  const auto done = r.first("click", "action", "LeftMenuLevel2.DoneClick");
  ASSERT_TRUE(done.has_value());
  const auto capture = r.first("audio", "object", scene_paths::kCapture, *done);
  const auto win = r.first("sound", "cue", 6, *done);
  const auto next = r.first("audio", "object", scene_paths::kLevel2Next, *done);
  const auto ad = r.first("log", "text", "autoplay: the ad overlay is up", *done);
  ASSERT_TRUE(capture && win && next && ad);
  EXPECT_NEAR(*capture - *done, 2.0, 1.5 * kFrame);
  EXPECT_NEAR(*win - *done, 2.5, 1.5 * kFrame);
  EXPECT_NEAR(*next - *done, 6.5, 1.5 * kFrame);
  EXPECT_NEAR(*ad - *done, 6.5, 1.5 * kFrame);
  // Next is tapped only once the overlay has gone.
  const auto tapped = r.first("click", "object", scene_paths::kLevel2Next);
  ASSERT_TRUE(tapped.has_value());
  EXPECT_GE(*tapped - *ad, 3.0 - kFrame);
}

INSTANTIATE_TEST_SUITE_P(Pouches, EveryPouchPlayed, ::testing::Values(0, 2));

TEST_F(Level2Autoplay, EndsWithExitCode1WhenTheTimeLimitComesFirst) {
  const PlayRun r = run("--quit-after 170 --autoplay level2 --pouch 1");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.first("click", "object", kMenuButtons + "WashButton").has_value());
  EXPECT_FALSE(r.first("click", "action", "LeftMenuLevel2.DoneClick").has_value());
}

TEST_F(Level2Autoplay, RefusesAPouchThatIsNotThere) {
  const PlayRun r = run("--quit-after 5 --autoplay level2 --pouch 4");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.errors.find("--pouch needs a whole number from 0 to 3"), std::string::npos) << r.errors;
}

}  // namespace
