// The decoding thread: its end returns while a decode is held up, and neither
// that decode nor one still waiting reports a result afterwards.
#include "platform/net/picture_decoding.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/net/decode_gate.h"
#include "tests/support/test_pictures.h"

namespace {

using testing_support::DecodeGate;

// Bounded polling with a short pause, so that a thread that never gets there fails the test.
constexpr int kMaxPolls = 5000;
void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

TEST(PictureDecoding, DecodesInTheOrderThePicturesCame) {
  net::PictureDecoding decoding;
  std::mutex mutex;
  std::vector<int> widths;
  std::vector<std::string> errors;
  auto record = [&](net::DecodedPicture&& decoded) {
    std::lock_guard lock(mutex);
    widths.push_back(decoded.picture.width);
    errors.push_back(decoded.error);
  };
  decoding.decode(testing_support::png_bytes(3, 2), {}, net::decode_picture, record);
  decoding.decode("not a picture", {}, net::decode_picture, record);
  decoding.decode(testing_support::jpeg_bytes(5, 2), {}, net::decode_picture, record);
  auto count = [&] {
    std::lock_guard lock(mutex);
    return widths.size();
  };
  for (int i = 0; i < kMaxPolls && count() < 3; ++i) pause();
  std::lock_guard lock(mutex);
  EXPECT_EQ(widths, (std::vector<int>{3, 0, 5}));
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "");
  EXPECT_NE(errors[1], "");
  EXPECT_EQ(errors[2], "");
}

TEST(PictureDecoding, TheEndReturnsWhileADecodeIsHeldUpAndNothingIsReportedAfterIt) {
  auto gate = std::make_shared<DecodeGate>();
  auto reports = std::make_shared<std::atomic<int>>(0);
  auto held = std::make_shared<int>(0);    // lives as long as the first job
  auto waiting = std::make_shared<int>(0);  // as long as the second
  const std::weak_ptr<int> held_job = held;
  const std::weak_ptr<int> waiting_job = waiting;
  {
    net::PictureDecoding decoding;
    decoding.decode(testing_support::png_bytes(4, 4), {}, DecodeGate::held_decoder(gate),
                    [reports, held](net::DecodedPicture&&) { ++*reports; });
    decoding.decode(testing_support::png_bytes(4, 4), {}, net::decode_picture,
                    [reports, waiting](net::DecodedPicture&&) { ++*reports; });
    held.reset();
    waiting.reset();
    ASSERT_TRUE(gate->wait_until_reached(kMaxPolls, pause));
  }
  EXPECT_FALSE(gate->left()) << "the end waited for the decode";
  EXPECT_TRUE(waiting_job.expired()) << "the waiting picture was dropped at the end";
  gate->open();
  for (int i = 0; i < kMaxPolls && !held_job.expired(); ++i) pause();
  EXPECT_TRUE(held_job.expired()) << "the held decode ended and its job was let go";
  EXPECT_EQ(reports->load(), 0);
}

}  // namespace
