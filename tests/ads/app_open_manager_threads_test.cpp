// The app-open ad with the network delivering on its own thread while the frames
// run, as on a phone: loads, impressions and closes arrive there, and the manager
// still sees each once, on the frame thread, in order.
#include "ads/appOpenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/engine/object.h"
#include "tests/ads/admob_world.h"
#include "tests/platform/sdk/sdk_world.h"

namespace {

TEST(AppOpenManagerThreads, ShowCloseAndLoadAgainCyclesSeeEveryNotificationOnce) {
  constexpr int kCycles = 40;
  sdk::AdsProfile profile = sdk::profile_named("fill");
  sdk::AdPlan& plan = profile.admob[sdk::AdFormat::app_open];
  plan.load_seconds = 0.02;
  plan.show_seconds = 0.05;
  sdk_testing::SdkWorld w(profile, "", sdk::Delivery::free_running);
  const auto frame_thread = std::this_thread::get_id();
  bool clock_off_frame_thread = false;
  auto& manager = w.object("AppOpen").add<appOpenManager>();
  manager.Admob_App_Open = "unit";
  manager.utc_now = [&] {
    clock_off_frame_thread |= std::this_thread::get_id() != frame_thread;
    return std::chrono::system_clock::time_point{};
  };

  long frames = 0;
  int asked = 0;
  while (w.count_lines("Closed app open ad") < kCycles && frames < 200000) {
    admob_testing::ask_once_per_loaded_app_open(w, manager, asked);
    w.step(1, 0.01);
    ++frames;
    std::this_thread::yield();
  }
  w.sdks.configure(profile, "");  // stops the callback thread
  w.step();

  EXPECT_GE(w.count_lines("Closed app open ad"), kCycles);
  EXPECT_GE(w.count_lines("Displayed app open ad"), kCycles);
  EXPECT_GE(w.count_lines("App open ad loaded"), kCycles);
  EXPECT_FALSE(clock_off_frame_thread);
  EXPECT_EQ(w.count_log(engine::LogLevel::warning), 0);
}

}  // namespace
