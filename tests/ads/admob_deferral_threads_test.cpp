// The ad manager's way back from AdMob's callback thread, with the network
// delivering while the frames run, as on a phone: every step handed to the next
// frame runs once, on the frame thread, in the order it was handed over, while
// both threads add to and take from a fallback hook.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/AdmobCourier.h"
#include "ads/FallbackHook.h"
#include "tests/ads/admob_world.h"

namespace {

TEST(AdmobDeferralThreads, TenThousandReportsBecomeTenThousandFrameStepsInOrder) {
  constexpr int kReports = 10000;
  constexpr int kPerFrame = 250;
  sdk::AdsProfile profile = sdk::profile_named("fill");
  profile.admob[sdk::AdFormat::interstitial].load_seconds = 0;
  profile.init_seconds = 1e6;  // the manager stays out of the way
  sdk_testing::SdkWorld w(profile, "", sdk::Delivery::free_running);
  AdmobAdsManager* manager = nullptr;
  w.world.build([&] { manager = &w.world.create_object("Ads").add<AdmobAdsManager>(); });
  auto& admob = w.sdks.admob();
  auto courier = std::make_shared<const AdmobCourier>(AdEventLog::of(w.world), w.sdks.frame_thread(), admob,
                                                      manager->self<AdmobAdsManager>());
  const auto frame_thread = std::this_thread::get_id();
  FallbackHook<int> hook;

  std::vector<int> ran;  // frame thread only
  bool off_frame_thread = false;
  bool wrong_manager = false;
  int missing_registrations = 0;
  std::atomic<int> heard_on_frame_thread{0};
  int requested = 0;
  long frames = 0;
  while (static_cast<int>(ran.size()) < kReports && frames < 1'000'000) {
    for (int i = 0; i < kPerFrame && requested < kReports; ++i, ++requested) {
      admob.load_interstitial("int", {}, [&, courier, n = requested](const sdk::LoadResult<sdk::InterstitialAd>&) {
        if (std::this_thread::get_id() == frame_thread) ++heard_on_frame_thread;
        hook.add(n);
        courier->later("step", [&, n](AdmobAdsManager& m) {
          ran.push_back(n);
          off_frame_thread |= std::this_thread::get_id() != frame_thread;
          wrong_manager |= &m != manager;
          missing_registrations += hook.remove(n) ? 0 : 1;
        });
      });
    }
    hook.add(-1);  // the frame thread's own registrations meanwhile
    w.step();
    ++frames;
    EXPECT_TRUE(hook.remove(-1));
    if (requested == kReports) std::this_thread::yield();
  }
  w.sdks.configure(profile, "");  // stops the callback thread
  w.step();
  EXPECT_EQ(heard_on_frame_thread, 0);
  EXPECT_FALSE(off_frame_thread);
  EXPECT_FALSE(wrong_manager);
  EXPECT_EQ(missing_registrations, 0);
  EXPECT_EQ(hook.size(), 0u);
  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kReports));
  for (int i = 0; i < kReports; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
}

}  // namespace
