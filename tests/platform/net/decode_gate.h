// A picture decoder that a test holds up: each decode waits at the gate until
// the test opens it, standing for a picture that takes long to decode. The test
// can see whether a decode has reached the gate and whether one has left it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/net/picture.h"
#include "platform/net/picture_decoding.h"

namespace testing_support {

class DecodeGate {
 public:
  // The gate is shared with the decoder, which may outlive the test's world.
  static net::PictureDecoder held_decoder(const std::shared_ptr<DecodeGate>& gate) {
    return [gate](std::string_view bytes, const net::PictureLimits& limits) {
      gate->pass();
      return net::decode_picture(bytes, limits);
    };
  }

  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool reached() {
    std::lock_guard lock(mutex_);
    return reached_;
  }
  bool left() {
    std::lock_guard lock(mutex_);
    return left_;
  }
  // Until a decode has reached the gate; false when none did in `frames` steps of `step`.
  template <class Step>
  bool wait_until_reached(int frames, Step&& step) {
    for (int i = 0; i < frames && !reached(); ++i) step();
    return reached();
  }

 private:
  // The bound only keeps a broken build from hanging the run; a test that
  // needs the gate shut checks `left()` long before it.
  static constexpr std::chrono::seconds kGiveUp{30};

  void pass() {
    std::unique_lock lock(mutex_);
    reached_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, kGiveUp, [this] { return open_; });
    left_ = true;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  bool reached_ = false;
  bool left_ = false;
};

}  // namespace testing_support
