// The AdMob-like network delivering on its own thread while the frames run, as
// on a phone: the work its handlers hand to the next frame runs there, once
// each, in the order the notifications came.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/platform/sdk/sdk_world.h"

namespace {

TEST(SandboxAdmobThreads, TenThousandDeferralsRunOnceEachOnTheFrameThreadInOrder) {
  constexpr int kNotifications = 10000;
  constexpr int kPerFrame = 250;
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.admob[sdk::AdFormat::interstitial].load_seconds = 0;
  sdk_testing::SdkWorld w(profile, "", sdk::Delivery::free_running);
  auto& admob = w.sdks.admob();
  const auto frame_thread = std::this_thread::get_id();

  std::vector<int> ran;  // frame thread only
  bool off_frame_thread = false;
  std::atomic<int> delivered{0};
  std::atomic<bool> delivered_on_frame_thread{false};
  int requested = 0;
  long frames = 0;
  while (static_cast<int>(ran.size()) < kNotifications && frames < 1'000'000) {
    for (int i = 0; i < kPerFrame && requested < kNotifications; ++i, ++requested) {
      admob.load_interstitial("int", {}, [&, n = requested](const sdk::LoadResult<sdk::InterstitialAd>&) {
        delivered_on_frame_thread = delivered_on_frame_thread || std::this_thread::get_id() == frame_thread;
        ++delivered;
        admob.run_in_next_frame([&, n] {
          ran.push_back(n);
          off_frame_thread |= std::this_thread::get_id() != frame_thread;
        });
      });
    }
    w.step();
    ++frames;
    if (requested == kNotifications) std::this_thread::yield();
  }
  w.sdks.configure(profile, "");  // stops the callback thread
  w.step();
  EXPECT_EQ(delivered, kNotifications);
  EXPECT_FALSE(delivered_on_frame_thread);
  EXPECT_FALSE(off_frame_thread);
  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kNotifications));
  for (int i = 0; i < kNotifications; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
}

}  // namespace
