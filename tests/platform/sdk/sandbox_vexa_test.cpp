/*
 * Runs the sandbox Vexa SDK through initialise, load and show under several ad profiles and checks
 * what its listeners hear, in which frame and on which thread. VexaRun puts a VexaEar on an object
 * in the world and passes it as the listener of each step; the ear turns each call into a line of
 * text. The calls return before their outcome is known, so the helpers step the world afterwards
 * and the tests then compare the lines heard, or the ad trace where no listener is there to hear.
 */
#include "platform/sdk/sandbox_vexa.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/sdk/sdk_world.h"

namespace {

using sdk::ListenerRef;
using sdk_testing::SdkWorld;

// A behaviour that listens to every Vexa step and notes the frame it heard it in.
struct VexaEar : engine::Component, sdk::VexaInitListener, sdk::VexaLoadListener, sdk::VexaShowListener {
  std::vector<std::string> heard;
  std::vector<std::uint64_t> frames;
  bool off_frame_thread = false;
  std::thread::id frame_thread = std::this_thread::get_id();

  // Keeps heard and frames in step, one entry in each per notification. The thread flag is only
  // ever set, so a single call from another thread still shows at the end.
  void note(std::string what) {
    heard.push_back(std::move(what));
    frames.push_back(world().time().frame);
    off_frame_thread |= std::this_thread::get_id() != frame_thread;
  }
  void on_vexa_initialized() override { note("initialized"); }
  void on_vexa_initialize_failed(sdk::VexaInitError e, const std::string&) override {
    note(std::string("init failed ") + sdk::vexa_error_name(e));
  }
  void on_vexa_loaded(const std::string& p) override { note("loaded " + p); }
  void on_vexa_load_failed(const std::string& p, sdk::VexaLoadError e, const std::string&) override {
    note("load failed " + p + " " + sdk::vexa_error_name(e));
  }
  void on_vexa_show_failed(const std::string& p, sdk::VexaShowError e, const std::string&) override {
    note("show failed " + p + " " + sdk::vexa_error_name(e));
  }
  void on_vexa_show_started(const std::string& p) override { note("started " + p); }
  void on_vexa_show_clicked(const std::string& p) override { note("clicked " + p); }
  void on_vexa_show_completed(const std::string& p, sdk::VexaCompletion c) override {
    note("completed " + p + " " + sdk::vexa_completion_name(c));
  }
};

struct VexaRun : SdkWorld {
  // The base is built first, so the world already exists when the ear is added to it.
  explicit VexaRun(const sdk::AdsProfile& profile) : SdkWorld(profile), ear(object("Ads").add<VexaEar>()) {}

  void start() {
    sdks.vexa().initialise("1234", true, ListenerRef<sdk::VexaInitListener>(ear));
    // Initialising takes 0.5 s and the news comes one frame later, so 0.6 s covers both.
    run_for(0.6);
  }
  void load(const std::string& placement) {
    sdks.vexa().load(placement, ListenerRef<sdk::VexaLoadListener>(ear));
    run_for(1.1);
  }
  void show(const std::string& placement, double seconds) {
    sdks.vexa().show(placement, ListenerRef<sdk::VexaShowListener>(ear));
    run_for(seconds);
  }

  // Dangles once the ear's object is destroyed; a test that destroys it must not read the ear
  // afterwards.
  VexaEar& ear;
};

struct VexaCase {
  const char* profile;
  std::vector<std::string> heard;
};

TEST(SandboxVexa, EachProfileTellsTheListenersOnTheFrameThread) {
  // Load and show are called even after an earlier step failed, so "vexa-nofill" also proves that
  // showing an unloaded placement reports NOT_READY, and "offline" that both later steps report
  // the failed start.
  const std::vector<VexaCase> cases{
      {"fill", {"initialized", "loaded Rewarded_Android", "started Rewarded_Android",
                "completed Rewarded_Android completed"}},
      {"vexa-skip", {"initialized", "loaded Rewarded_Android", "started Rewarded_Android",
                     "completed Rewarded_Android skipped"}},
      {"vexa-nofill", {"initialized", "load failed Rewarded_Android NO_FILL", "show failed Rewarded_Android NOT_READY"}},
      {"vexa-showfail",
       {"initialized", "loaded Rewarded_Android", "show failed Rewarded_Android VIDEO_PLAYER_ERROR"}},
      {"offline", {"init failed INTERNAL_ERROR", "load failed Rewarded_Android INITIALIZE_FAILED",
                   "show failed Rewarded_Android NOT_INITIALIZED"}},
  };
  for (const VexaCase& c : cases) {
    VexaRun run(sdk::profile_named(c.profile));
    run.start();
    run.load("Rewarded_Android");
    run.show("Rewarded_Android", 10.1);
    EXPECT_EQ(run.ear.heard, c.heard) << c.profile;
    EXPECT_FALSE(run.ear.off_frame_thread);
    // The freeze has to be lifted whether the ad ran to its end, was skipped or did not start.
    EXPECT_FALSE(run.sdks.game_frozen());
  }
}

TEST(SandboxVexa, ANotificationArrivesAtTheStartOfTheFrameAfterItsStep) {
  VexaRun run(sdk::profile_named("fill"));
  run.sdks.vexa().initialise("1234", false, ListenerRef<sdk::VexaInitListener>(run.ear));
  run.run_for(0.5);
  // The step falls due in this frame, yet nothing has been heard; the ear hears it in frame due +
  // 1. Comparing the whole list also rules out a second notification.
  const std::uint64_t due = run.world.time().frame;
  EXPECT_TRUE(run.ear.heard.empty());
  run.step();
  EXPECT_EQ(run.ear.frames, std::vector<std::uint64_t>{due + 1});
  // Three spaces, because format and unit are both empty for an initialise event.
  EXPECT_TRUE(run.saw("vexa   initialise"));
  EXPECT_TRUE(run.saw("vexa   initialized"));
}

TEST(SandboxVexa, AnInterstitialClosedBeforeItsEndIsSkipped) {
  VexaRun run(sdk::profile_named("fill"));
  // The ad now waits for close_shown_ad() instead of closing by itself.
  run.sdks.set_player_closes_ads(true);
  run.start();
  run.load("Interstitial_Android");
  run.show("Interstitial_Android", 2.5);
  ASSERT_TRUE(run.sdks.shown_ad());
  EXPECT_EQ(run.sdks.shown_ad()->format, "interstitial");
  EXPECT_TRUE(run.sdks.close_shown_ad());
  // The notification follows the close in a later frame, so the world has to be stepped before the
  // ear is read.
  run.step(2);
  EXPECT_EQ(run.ear.heard.back(), "completed Interstitial_Android skipped");
}

TEST(SandboxVexa, AGameIdIsNeededAndALoadWithoutListenerIsHeardByNobody) {
  VexaRun run(sdk::profile_named("fill"));
  run.sdks.vexa().initialise("", false, ListenerRef<sdk::VexaInitListener>(run.ear));
  run.run_for(0.6);
  EXPECT_EQ(run.ear.heard, std::vector<std::string>{"init failed INVALID_ARGUMENT"});
  // A refused initialise does not block a later one. The two entries counted below are that
  // refusal and the answer to this call; the load adds none and shows only in the trace.
  run.start();
  run.sdks.vexa().load("Interstitial_Android", {});
  run.run_for(1.1);
  EXPECT_EQ(run.ear.heard.size(), 2u);
  EXPECT_TRUE(run.saw("vexa interstitial Interstitial_Android loaded"));
}

TEST(SandboxVexa, AListenerThatIsGoneIsSkippedWithAWarning) {
  VexaRun run(sdk::profile_named("fill"));
  run.start();
  // Calls the SDK directly because run.load() would step the world and deliver the news before the
  // listener is destroyed.
  run.sdks.vexa().load("Rewarded_Android", ListenerRef<sdk::VexaLoadListener>(run.ear));
  run.world.destroy(run.ear.object());
  run.run_for(1.1);
  EXPECT_TRUE(run.logged("Vexa loaded skipped: its listener is gone"));
}

}  // namespace
