#include "platform/net/picture_decoding.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace net {

struct PictureDecoding::Job {
  std::string bytes;
  PictureLimits limits;
  PictureDecoder decoder;
  Done done;
};

struct PictureDecoding::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> waiting;  // guarded by mutex
  bool abandoned = false;   // guarded by mutex
  bool started = false;     // the thread runs; guarded by mutex
};

PictureDecoding::PictureDecoding() : shared_(std::make_shared<Shared>()) {}

PictureDecoding::~PictureDecoding() {
  std::lock_guard lock(shared_->mutex);
  shared_->abandoned = true;
  shared_->waiting.clear();
  shared_->wake.notify_one();
}

// The thread starts with the first picture and is never joined: the end of the
// PictureDecoding only tells it to stop, and it stops once its decode is over.
void PictureDecoding::decode(std::string bytes, const PictureLimits& limits, PictureDecoder decoder, Done done) {
  std::lock_guard lock(shared_->mutex);
  shared_->waiting.push_back({std::move(bytes), limits, std::move(decoder), std::move(done)});
  if (!shared_->started) {
    shared_->started = true;
    std::thread(work, shared_).detach();
  }
  shared_->wake.notify_one();
}

void PictureDecoding::work(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->abandoned || !shared->waiting.empty(); });
    if (shared->abandoned) return;
    Job job = std::move(shared->waiting.front());
    shared->waiting.pop_front();
    lock.unlock();
    DecodedPicture decoded = job.decoder(job.bytes, job.limits);
    lock.lock();
    // Called under the lock: the end of the PictureDecoding comes either before,
    // and the result is dropped, or after the call has returned.
    if (shared->abandoned) return;
    job.done(std::move(decoded));
  }
}

}  // namespace net
