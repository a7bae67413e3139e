/*
 * Holds the one thing on the screen and counts how long it has stood: present() fills the place,
 * advance() adds the time, and the player's close() or a completed run empties it through
 * finish(). One mutex guards this state, and the callbacks run with it released, so that they may
 * call the stage again.
 */
#include "platform/sdk/full_screen_stage.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace sdk {

void FullScreenStage::set_player_closes(bool player_closes) {
  std::lock_guard lock(mutex_);
  player_closes_ = player_closes;
}

bool FullScreenStage::present(Showing showing) {
  std::lock_guard lock(mutex_);
  if (current_) return false;
  current_ = std::move(showing);
  shown_for_ = 0;
  clicked_ = false;
  return true;
}

bool FullScreenStage::showing() const {
  std::lock_guard lock(mutex_);
  return current_.has_value();
}

std::optional<ShownAdView> FullScreenStage::view() const {
  std::lock_guard lock(mutex_);
  if (!current_) return std::nullopt;
  return ShownAdView{current_->network,
                     current_->format,
                     current_->unit,
                     std::max(0.0, current_->seconds - shown_for_),
                     shown_for_ >= current_->closable_after,
                     !player_closes_};
}

bool FullScreenStage::close() {
  std::unique_lock lock(mutex_);
  if (!current_ || shown_for_ < current_->closable_after) return false;
  finish(lock);
  return true;
}

void FullScreenStage::click() {
  std::unique_lock lock(mutex_);
  if (!current_ || !current_->on_clicked) return;
  clicked_ = true;
  // Copied, because the showing may be gone once the lock is released.
  auto on_clicked = current_->on_clicked;
  lock.unlock();
  on_clicked();
}

void FullScreenStage::advance(double seconds) {
  std::unique_lock lock(mutex_);
  if (!current_) return;
  shown_for_ += seconds;
  // A 30-second ad is clicked at 15 seconds, unless a click has come before.
  if (current_->clicked_by_player && !clicked_ && shown_for_ >= current_->seconds / 2) {
    lock.unlock();
    click();
    lock.lock();
    // The click callback ran unlocked and may have closed the ad.
    if (!current_) return;
  }
  if (!player_closes_ && shown_for_ + engine::kTimeTolerance >= current_->seconds) finish(lock);
}

// The close callback runs after the stage is free, so it may present the next one.
void FullScreenStage::finish(std::unique_lock<std::mutex>& lock) {
  // Entered with the lock held and a showing in place, left with the lock released. A 30-second ad
  // closed at 10 seconds passes false.
  const bool to_the_end = shown_for_ + engine::kTimeTolerance >= current_->seconds;
  auto on_closed = std::move(current_->on_closed);
  current_.reset();
  lock.unlock();
  if (on_closed) on_closed(to_the_end);
}

}  // namespace sdk
