/*
 * Checks how ad events, free texts and level progress turn into debug lines and analytics events.
 * Each test sends through the static helpers into the AdEventLog of a fresh harness world, then
 * compares the complete lists of both outputs, so an extra entry fails as surely as a missing one.
 * The log's switch holds back debug lines but not analytics. A call on the test's own thread shows
 * up at once, while one from another thread waits for the next step.
 */
#include "ads/Admob_LogHelper.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/Logging.h"
#include "tests/support/harness.h"

namespace {

// The member log hides the harness's own record of the same name, which is why log_lines has to
// qualify it as Harness::log.
struct LogRun : testing_support::Harness {
  // The harness base is constructed first, so its world already exists when this reference is
  // bound.
  AdEventLog& log = AdEventLog::of(world);

  std::vector<std::string> analytics() const {
    std::vector<std::string> out;
    for (const auto& e : events("analytics")) out.push_back(e.text("name"));
    return out;
  }
  std::vector<std::string> log_lines() const {
    std::vector<std::string> out;
    for (const auto& l : Harness::log) out.push_back(l.text);
    return out;
  }
};

// A true silenced is copied straight into Logs, so true means no debug lines. An empty list means
// that output must stay empty.
struct SendCase {
  AdmobEvents event;
  bool silenced;
  std::vector<std::string> lines;
  std::vector<std::string> analytics;
};

TEST(Admob_LogHelper, AnEventIsADebugLineBehindTheSwitchAndAlwaysAnAnalyticsEvent) {
  // The first two cases differ only in the switch and keep the same analytics event. The last
  // three, including the number 95 cast to the enum, have no text and send nothing to either
  // output.
  const std::vector<SendCase> cases{
      {AdmobEvents::Interstitial_Loaded_High_Ecpm, false, {"QX >> Admob_iAd_Loaded_H_Ecpm"}, {"Admob_iAd_Loaded_H_Ecpm"}},
      {AdmobEvents::Interstitial_Loaded_High_Ecpm, true, {}, {"Admob_iAd_Loaded_H_Ecpm"}},
      {AdmobEvents::Initializing, false, {"QX >> AdmobInitializing"}, {"AdmobInitializing"}},
      {AdmobEvents::RewardedAdReward_M_ECPM, false, {}, {}},
      {AdmobEvents::RewardedInterstitialAdReward_L_ECPM, false, {}, {}},
      {static_cast<AdmobEvents>(95), false, {}, {}},
  };
  for (const SendCase& c : cases) {
    // A new run for each case keeps earlier lines and events out of the comparison.
    LogRun run;
    run.log.Logs = c.silenced;
    Admob_LogHelper::LogSender(run.log, c.event);
    EXPECT_EQ(run.log_lines(), c.lines) << static_cast<int>(c.event);
    EXPECT_EQ(run.analytics(), c.analytics) << static_cast<int>(c.event);
  }
}

TEST(Admob_LogHelper, TheSwitchIsOffUntilTheManagerSetsIt) {
  LogRun run;
  EXPECT_FALSE(run.log.Logs);
  Logging::Log(run.log, "Rewarded ad was clicked.");
  run.log.Logs = true;
  Logging::Log(run.log, "Rewarded ad recorded an impression.");
  // Only the text sent before the switch was set remains, and it carries no "QX >> " prefix,
  // unlike the lines from Admob_LogHelper.
  EXPECT_EQ(run.log_lines(), std::vector<std::string>{"Rewarded ad was clicked."});
}

TEST(Admob_LogHelper, FreeTextsAreSentAsTheyStand) {
  LogRun run;
  Admob_LogHelper::LogGAEvent(run.log, "Interstitial ad failed to load an ad with error : Code: 3, Message: No fill.");
  EXPECT_EQ(run.analytics(),
            std::vector<std::string>{"Interstitial ad failed to load an ad with error : Code: 3, Message: No fill."});
}

struct LevelCase {
  void (*send)(const AdEventLog&, const std::string&, std::int32_t);
  const char* line;
  const char* name;
};

TEST(Admob_LogHelper, LevelProgressEvents) {
  // The failure case is the odd one: its debug line reads Level_Number_3 while its analytics name
  // reads Level_3, so the two texts can't be built from one string.
  const std::vector<LevelCase> cases{
      {Admob_LogHelper::MissionOrLevelStartedEventLog, "QX >> LevelStarted_Classic_Level_3", "LevelStarted_Classic_Level_3"},
      {Admob_LogHelper::MissionOrLevelFailEventLog, "QX >> LevelFail_Classic_Level_Number_3", "LevelFail_Classic_Level_3"},
      {Admob_LogHelper::MissionOrLevelCompletedEventLog, "QX >> LevelComplete_Classic_Level_3",
       "LevelComplete_Classic_Level_3"},
  };
  for (const LevelCase& c : cases) {
    LogRun run;
    c.send(run.log, "Classic", 3);
    EXPECT_EQ(run.log_lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(run.analytics(), std::vector<std::string>{c.name});
  }
}

TEST(Admob_LogHelper, ACallFromTheAdNetworksThreadArrivesAtTheNextFrame) {
  LogRun run;
  // Joining first means the call has finished before the check below, so an empty log proves the
  // text was queued and not merely late.
  std::thread([&] { Admob_LogHelper::LogGAEvent(run.log, "Interstitial ad was clicked."); }).join();
  EXPECT_TRUE(run.log_lines().empty());
  run.step();
  EXPECT_EQ(run.log_lines(), std::vector<std::string>{"QX >> Interstitial ad was clicked."});
  EXPECT_EQ(run.analytics(), std::vector<std::string>{"Interstitial ad was clicked."});
}

}  // namespace
