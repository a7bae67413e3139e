/*
 * Checks that actions posted to the world's main-thread queue run during a frame step on the
 * stepping thread, whichever thread posted them, and that an action posted by a running action
 * waits for the next frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/harness.h"

namespace {

TEST(MainThreadQueue, ActionsPostedFromManyThreadsAllRunOnTheFrameThread) {
  testing_support::Harness h;
  constexpr int kThreads = 8;
  constexpr int kPerThread = 500;
  const auto frame_thread = std::this_thread::get_id();
  int ran = 0;  // touched only on the frame thread
  bool off_thread = false;
  std::atomic<int> posted{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        h.world.main_thread().post([&] {
          ++ran;
          off_thread |= std::this_thread::get_id() != frame_thread;
        });
        ++posted;
      }
    });
  }
  while (posted < kThreads * kPerThread) h.step();
  for (auto& p : posters) p.join();
  // Runs what was posted after the last step of the loop had emptied the queue; after the joins no
  // more can arrive.
  h.step();
  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_FALSE(off_thread);
}

TEST(MainThreadQueue, ActionPostedWhileRunningWaitsForTheNextFrame) {
  testing_support::Harness h;
  std::vector<std::uint64_t> frames;
  h.world.main_thread().post([&] {
    frames.push_back(h.world.time().frame);
    // Posted during frame 1, so it records 2.
    h.world.main_thread().post([&] { frames.push_back(h.world.time().frame); });
  });
  h.step(2);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
}

}  // namespace
