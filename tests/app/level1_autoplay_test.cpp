// The built-in Level 1 player run as the real program, headless at a fixed step:
// it taps through the menus and plays every step of Level 1 with the finger, and
// its trace shows the steps in their order and the timing of the finishing show.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "tests/app/program_run.h"
#include "content/scene_paths.h"

namespace {

using nlohmann::json;
using program_run::kFrame;
using program_run::PlayRun;
using program_run::ProgramRun;

// The step buttons clicked, by name, in order.
std::vector<std::string> steps(const PlayRun& r) { return r.clicked({"LeftMenuButtons.ButtonClick"}); }

class Level1Autoplay : public ProgramRun {
 protected:
  Level1Autoplay() : ProgramRun("level1") {}
};

struct PlayCase {
  int design;
  int pouch;
  std::vector<std::string> steps;
};
void PrintTo(const PlayCase& c, std::ostream* out) { *out << "design " << c.design << ", pouch " << c.pouch; }

class EveryKindOfDesign : public Level1Autoplay, public ::testing::WithParamInterface<PlayCase> {
 protected:
  PlayRun play(const PlayCase& c) const {
    return run("--quit-after 400 --autoplay level1 --design " + std::to_string(c.design) + " --pouch " +
               std::to_string(c.pouch));
  }
};

TEST_P(EveryKindOfDesign, PlaysEveryStepInOrderUpToNext) {
  const PlayRun r = play(GetParam());
  EXPECT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(steps(r), GetParam().steps);
  EXPECT_TRUE(r.first("click", "action", "GotoScene.SceneName").has_value());
  EXPECT_TRUE(r.first("click", "object", scene_paths::kLevel1Next).has_value());
  for (const json& line : r.of_kind("log")) EXPECT_NE(line["level"], "error") << line.dump();
}

// Done: the capture at 2 s (its camera click), cue 6 at 2.5 s, and at 6.5 s Next
// (its chime) with the request for an interstitial: the overlay comes up, or the
// pace of interstitials turns the request down when one showed less than a minute
// before.
TEST_P(EveryKindOfDesign, RunsTheFinishingShowOnItsTimes) {
  const PlayRun r = play(GetParam());
  const auto done = r.first("click", "object", scene_paths::step_button("DoneButton"));
  ASSERT_TRUE(done.has_value());
  const auto capture = r.first("audio", "object", scene_paths::kCapture);
  const auto win = r.first("sound", "cue", 6);
  const auto next = r.first("audio", "object", scene_paths::kLevel1Next);
  ASSERT_TRUE(capture && win && next);
  EXPECT_NEAR(*capture - *done, 2.0, 1.5 * kFrame);
  EXPECT_NEAR(*win - *done, 2.5, 1.5 * kFrame);
  EXPECT_NEAR(*next - *done, 6.5, 1.5 * kFrame);
  std::optional<double> answer;
  bool shown = false;
  for (const json& line : r.of_kind("log")) {
    const std::string text = line["text"];
    shown = text == "autoplay: the ad overlay is up";
    if ((shown || text.starts_with("Interstitial skipped, paced")) && line["t"].get<double>() > *done) {
      answer = line["t"].get<double>();
      break;
    }
  }
  ASSERT_TRUE(answer.has_value());
  EXPECT_NEAR(*answer - *done, 6.5, 1.5 * kFrame);
  const auto tapped = r.first("click", "object", scene_paths::kLevel1Next);
  ASSERT_TRUE(tapped.has_value());
  // Next is tapped only once a shown overlay has gone, 3 s later.
  if (shown) {
    EXPECT_GE(*tapped - *answer, 3.0 - kFrame);
  }
}

const std::vector<std::string> kAllSteps = {"Wash", "Towel", "Dry",     "Glue",    "Cut",
                                            "Glue", "KeyChain", "Glue", "Sticker", "DoneButton"};
INSTANTIATE_TEST_SUITE_P(
    Designs, EveryKindOfDesign,
    ::testing::Values(PlayCase{0, 0, kAllSteps},
                      // Design 5 has no keychain: the second glue pass is the sticker's.
                      PlayCase{5, 1, {"Wash", "Towel", "Dry", "Glue", "Cut", "Glue", "Sticker", "DoneButton"}},
                      // Design 10 has no sticker: the keychain's press makes Done due.
                      PlayCase{10, 2, {"Wash", "Towel", "Dry", "Glue", "Cut", "Glue", "KeyChain", "DoneButton"}}));

// Design 3 is locked from the start, under lock ID 103.
const char* const kLockedDesign = "--autoplay level1 --design 3 --pouch 1";
const char* const kLockKey = "lock103";
const std::string kLockedTile = scene_paths::design_tile(3);

// Whether the trace has an `ad` event of this network, format and event.
bool ad_event(const PlayRun& r, const std::string& network, const std::string& format, const std::string& event) {
  for (const json& e : r.of_kind("ad"))
    if (e["network"] == network && e["format"] == format && e["event"] == event) return true;
  return false;
}

std::optional<double> unlock_written(const PlayRun& r) {
  for (const json& e : r.of_kind("pref"))
    if (e["key"] == kLockKey && e["value"] == 2) return e["t"].get<double>();
  return std::nullopt;
}

std::vector<std::string> lines_starting(const std::string& text, const std::string& start) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(start, 0) == 0) out.push_back(line);
  return out;
}

class LockedDesign : public Level1Autoplay {
 protected:
  PlayRun play_locked(const std::string& profile) const {
    return run("--quit-after 400 --ads " + profile + " " + kLockedDesign);
  }
  int stored_lock() const { return engine::PreferenceStore::open_file((folder / "data" / "prefs.db").string())->get_int(kLockKey); }
  // The whole play to Next, after the tap on the locked tile that got the reward.
  static void expect_unlocked_and_played(const PlayRun& r) {
    EXPECT_EQ(r.exit_code, 0) << r.errors;
    const auto unlocked = unlock_written(r);
    const auto tapped = r.first("click", "object", kLockedTile);
    ASSERT_TRUE(unlocked && tapped) << r.errors;
    EXPECT_GE(*unlocked, *tapped);
    const auto level = r.first("scene", "name", "Level1");
    ASSERT_TRUE(level.has_value());
    EXPECT_GT(*level, *unlocked);
    EXPECT_EQ(steps(r), kAllSteps);
    EXPECT_TRUE(r.first("click", "object", scene_paths::kLevel1Next).has_value());
    for (const json& line : r.of_kind("log")) EXPECT_NE(line["level"], "error") << line.dump();
  }
};

TEST_F(LockedDesign, UnlocksByWatchingTheRewardedAdAndTheUnlockSurvivesARestart) {
  const PlayRun first = play_locked("fill");
  expect_unlocked_and_played(first);
  EXPECT_TRUE(ad_event(first, "admob", "rewarded", "reward"));
  EXPECT_TRUE(ad_event(first, "admob", "rewarded", "closed"));
  EXPECT_EQ(stored_lock(), 2);

  // The next run finds the design free: one tap, no rewarded ad.
  const PlayRun again = run("--quit-after 25 --ads fill " + std::string(kLockedDesign));
  EXPECT_TRUE(again.first("scene", "name", "Level1").has_value()) << again.errors;
  EXPECT_TRUE(again.first("click", "object", kLockedTile).has_value());
  EXPECT_FALSE(ad_event(again, "admob", "rewarded", "show"));
  EXPECT_FALSE(unlock_written(again).has_value());
  EXPECT_EQ(again.errors.find("tapping it for a rewarded ad"), std::string::npos) << again.errors;
}

// The AdMob video fails to show, the rewarded interstitial too; the tap after
// those gets the video from Vexa, watched to its end.
TEST_F(LockedDesign, GetsTheRewardThroughVexaWhenAdmobAdsFailToShow) {
  const PlayRun r = play_locked("admob-showfail");
  expect_unlocked_and_played(r);
  EXPECT_TRUE(ad_event(r, "admob", "rewarded", "show_failed"));
  EXPECT_TRUE(ad_event(r, "vexa", "rewarded", "completed:completed"));
  EXPECT_FALSE(ad_event(r, "admob", "rewarded", "reward"));
  const auto no_admob_video = r.first("analytics", "name", "Admob_rAd_NoInventery_H_Ecpm");
  const auto vexa_watched = r.first("ad", "event", "completed:completed");
  const auto unlocked = unlock_written(r);
  ASSERT_TRUE(no_admob_video && vexa_watched && unlocked);
  EXPECT_LT(*no_admob_video, *vexa_watched);
  EXPECT_LE(*vexa_watched, *unlocked);
  EXPECT_FALSE(r.first("analytics", "name", "Admob_rAd_Displayed_H_Ecpm").has_value());
  EXPECT_EQ(stored_lock(), 2);
}

TEST_F(LockedDesign, ExitsWith2AndOneLineWhenNoRewardedAdCanBeHad) {
  const PlayRun r = play_locked("offline");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(lines_starting(r.errors, "atelier: "),
            std::vector<std::string>{"atelier: --design 3: that design is locked and no rewarded ad could be had to "
                                     "unlock it (4 tries)"})
      << r.errors;
  EXPECT_TRUE(r.first("click", "object", kLockedTile).has_value()) << "it did ask, by tapping the tile";
  EXPECT_FALSE(unlock_written(r).has_value());
  EXPECT_FALSE(r.first("scene", "name", "Level1").has_value());
  EXPECT_FALSE(ad_event(r, "admob", "rewarded", "show"));
  EXPECT_EQ(r.errors.find("autoplay: gave up"), std::string::npos) << "a refusal, not a wait that ran out";
  EXPECT_EQ(stored_lock(), 0);
}

TEST_F(Level1Autoplay, PlaysALockedDesignOnceItsLockHoldsTwo) {
  engine::PreferenceStore::open_file((folder / "data" / "prefs.db").string())->set_int("lock103", 2);
  const PlayRun r = run("--quit-after 25 --autoplay level1 --design 3 --pouch 1");
  EXPECT_TRUE(r.first("click", "object", scene_paths::design_tile(3)).has_value()) << r.errors;
  EXPECT_TRUE(r.first("scene", "name", "Level1").has_value());
}

TEST_F(Level1Autoplay, EndsWithExitCode1WhenTheTimeLimitComesFirst) {
  const PlayRun r = run("--quit-after 25 --autoplay level1 --design 1");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.first("click", "object", scene_paths::step_button("Wash")).has_value());
}

struct BadOption {
  const char* arguments;
  const char* complaint;
};
class BadOptions : public Level1Autoplay, public ::testing::WithParamInterface<BadOption> {};

TEST_P(BadOptions, AreRefusedWithExitCode2) {
  const PlayRun r = run(std::string("--quit-after 5 --autoplay level1 ") + GetParam().arguments);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.errors.find(GetParam().complaint), std::string::npos) << r.errors;
}

INSTANTIATE_TEST_SUITE_P(Options, BadOptions,
                         ::testing::Values(BadOption{"--design 12", "--design needs a whole number from 0 to 11"},
                                           BadOption{"--pouch 4", "--pouch needs a whole number from 0 to 3"},
                                           BadOption{"--design two", "not 'two'"}));

}  // namespace
