// The built-in Level 2 player run as the real program, headless at a fixed step:
// after Level 1 it takes the pouch choice to Level 2, plays the three preparation
// steps and six decorating tools with the finger, and its trace shows the buttons
// in their order, the tools at work and the timing of the finishing show.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAtelier = "app/atelier";  // relative to the build folder, the tests' working folder
constexpr double kFrame = 1.0 / 60;
const std::string kMenuButtons = "Canvas/Menu/LeftMenu/Panel/Buttons/";

struct PlayRun {
  int exit_code = -1;
  std::vector<json> trace;
  std::string errors;  // standard error

  std::vector<json> of_kind(const std::string& kind) const {
    std::vector<json> out;
    for (const json& e : trace)
      if (e.value("kind", "") == kind) out.push_back(e);
    return out;
  }
  // The game time of the first event of `kind` whose `field` is `value`, from `after` on.
  std::optional<double> first(const std::string& kind, const std::string& field, const json& value,
                              double after = 0) const {
    for (const json& e : trace)
      if (e.value("kind", "") == kind && e.contains(field) && e[field] == value && e["t"].get<double>() >= after)
        return e["t"].get<double>();
    return std::nullopt;
  }
  int clicks(const std::string& action) const {
    int n = 0;
    for (const json& e : of_kind("click")) n += e.value("action", "") == action;
    return n;
  }
  // The Level 2 menu buttons clicked, by name, in order, with Done at the end.
  std::vector<std::string> buttons() const {
    std::vector<std::string> out;
    for (const json& e : of_kind("click")) {
      const std::string action = e.value("action", "");
      if (action != "LeftMenuLevel2.ButtonClick" && action != "LeftMenuLevel2.DoneClick") continue;
      const std::string path = e["object"];
      out.push_back(path.substr(path.rfind('/') + 1));
    }
    return out;
  }
};

class Level2Autoplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kAtelier)) << "the executable is not built: " << kAtelier;
    folder = fs::temp_directory_path() / ("atelier-level2-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }
  PlayRun run(const std::string& arguments) const {
    const std::string command = kAtelier.string() + " --headless --fast --fixed-dt 0.0166666666667 --data-dir '" +
                                (folder / "data").string() + "' --trace '" + (folder / "t.jsonl").string() + "' " +
                                arguments + " > '" + (folder / "out.txt").string() + "' 2> '" +
                                (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    PlayRun r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream trace(folder / "t.jsonl");
    for (std::string line; std::getline(trace, line);)
      if (!line.empty()) r.trace.push_back(json::parse(line));
    std::ifstream err(folder / "err.txt");
    for (std::string line; std::getline(err, line);) r.errors += line + "\n";
    return r;
  }
  fs::path folder;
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
      r.first("click", "object", "Canvas/PouchPanel/Pouch" + std::to_string(GetParam()), level1.value_or(0));
  const auto level2 = r.first("scene", "name", "Level2");
  ASSERT_TRUE(level1 && pouch && level2);
  EXPECT_LT(*level1, *pouch);
  EXPECT_LT(*pouch, *level2);
  EXPECT_TRUE(r.first("click", "object", "Canvas/Show/Level1").has_value()) << "Level 1 played to its Next";
  const auto next = r.first("click", "object", "Canvas/Show/Level2");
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
  EXPECT_EQ(r.buttons(),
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
  for (const char* tool : {"Canvas/Tools/BrushAndDrier/Brush", "Canvas/Tools/BrushAndDrier/Drier",
                           "Canvas/Tools/PaintBottle/Paint", "Canvas/Tools/GlitterBrush",
                           "Canvas/Tools/SprayCan/Spray"})
    EXPECT_TRUE(r.first("audio", "object", tool).has_value()) << tool;
  EXPECT_EQ(r.clicks("InstantiateOptions.Ok"), 2);
  EXPECT_EQ(r.clicks("InstantiateOptions.ZoomIn"), 2);
  EXPECT_EQ(r.clicks("ColorPaint.ChangeBottle"), 2) << "a paint colour and a spray colour";
  EXPECT_EQ(r.clicks("Glitters.ChangeTexture"), 1);
  EXPECT_EQ(r.clicks("Patterns.EnablePattern"), 1);
  EXPECT_EQ(r.clicks("InstantiateObject.KeyChains"), 2);
  EXPECT_EQ(r.clicks("LeftMenuLevel2.DoneClick"), 1);
}

// Done: the capture at 2 s (its camera click), cue 6 at 2.5 s, and at 6.5 s Next
// (its chime) with the interstitial overlay the player sees come up.
TEST_P(EveryPouchPlayed, RunsTheFinishingShowOnItsTimes) {
  const PlayRun r = play();
  const auto done = r.first("click", "action", "LeftMenuLevel2.DoneClick");
  ASSERT_TRUE(done.has_value());
  const auto capture = r.first("audio", "object", "Canvas/Show/Capture", *done);
  const auto win = r.first("sound", "cue", 6, *done);
  const auto next = r.first("audio", "object", "Canvas/Show/Level2", *done);
  const auto ad = r.first("log", "text", "autoplay: the ad overlay is up", *done);
  ASSERT_TRUE(capture && win && next && ad);
  EXPECT_NEAR(*capture - *done, 2.0, 1.5 * kFrame);
  EXPECT_NEAR(*win - *done, 2.5, 1.5 * kFrame);
  EXPECT_NEAR(*next - *done, 6.5, 1.5 * kFrame);
  EXPECT_NEAR(*ad - *done, 6.5, 1.5 * kFrame);
  // Next is tapped only once the overlay has gone.
  const auto tapped = r.first("click", "object", "Canvas/Show/Level2");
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
