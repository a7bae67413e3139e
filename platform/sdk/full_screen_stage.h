// The phone's screen while a full-screen ad (or the consent form) is up: at
// most one at a time, in front of a game that is frozen behind it. The front end
// draws what view() returns (network, format, seconds left, whether it may be
// closed now) and calls close() for the player; a headless run closes it by
// itself once it has run its time. Used on the frame thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace sdk {

struct ShownAdView {
  std::string network;
  std::string format;
  std::string unit;
  double seconds_left = 0;
  bool may_close = false;
  // False where only the player closes it (a window): it may stand for ever.
  bool closes_by_itself = true;
};

class FullScreenStage {
 public:
  struct Showing {
    std::string network;
    std::string format;
    std::string unit;
    double seconds = 0;         // how long it runs
    double closable_after = 0;  // before this the player cannot close it
    bool clicked_by_player = false;  // a headless player clicks it half-way
    std::function<void()> on_clicked;
    // `to_the_end`: it ran its whole time before it was closed.
    std::function<void(bool to_the_end)> on_closed;
  };

  // The player closes ads (a window shows them); otherwise each closes itself
  // when its time has run.
  void set_player_closes(bool player_closes);
  // False when something is showing already.
  bool present(Showing showing);
  bool showing() const;
  std::optional<ShownAdView> view() const;
  // The player's close; false (and nothing happens) before it may close.
  bool close();
  void click();
  void advance(double seconds);

 private:
  void finish(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::optional<Showing> current_;
  double shown_for_ = 0;
  bool clicked_ = false;
  bool player_closes_ = false;
};

}  // namespace sdk
