// The fact the frame thread and the AdMob-like network's callback thread share:
// whether one of the callback thread's deliveries runs on the calling thread.
// While one runs, the frame thread is not current, so whatever the delivery
// asks for waits for the next frame; in the browser, where the page's one
// thread runs both, that fact alone tells them apart.
#include "platform/sdk/callback_thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/sdk/frame_thread.h"
#include "tests/support/harness.h"

namespace {

struct Seen {
  bool delivering = false;
  bool frame_current = false;
  bool callbacks_current = false;
};

class CallbackThreadDelivery : public ::testing::Test {
 protected:
  Seen seen_now() const {
    return {sdk::CallbackThread::delivering_here(), frame_.is_current(), callbacks_.is_current()};
  }

  testing_support::Harness h_;
  sdk::FrameThread frame_{h_.world};
  sdk::CallbackThread callbacks_;
};

TEST_F(CallbackThreadDelivery, InsideADeliveryTheFrameThreadIsNotCurrent) {
  Seen inside;
  callbacks_.post([&] { inside = seen_now(); });
  callbacks_.wait_idle();
  EXPECT_TRUE(inside.delivering);
  EXPECT_FALSE(inside.frame_current);
  EXPECT_TRUE(inside.callbacks_current);
}

TEST_F(CallbackThreadDelivery, OnTheFrameThreadNoDeliveryRuns) {
  callbacks_.post([] {});
  callbacks_.wait_idle();
  const Seen outside = seen_now();
  EXPECT_FALSE(outside.delivering);
  EXPECT_TRUE(outside.frame_current);
  EXPECT_FALSE(outside.callbacks_current);
}

TEST_F(CallbackThreadDelivery, AThreadOfAnotherKindDeliversNothing) {
  Seen elsewhere{true, true, true};
  std::thread([&] { elsewhere = seen_now(); }).join();
  EXPECT_FALSE(elsewhere.delivering);
  EXPECT_FALSE(elsewhere.frame_current);
  EXPECT_FALSE(elsewhere.callbacks_current);
}

}  // namespace
