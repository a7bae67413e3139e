// Built-in players: code that plays the game by itself (--autoplay NAME), made
// by name from a registry that the levels fill. A player pushes finger events
// before each frame, like a script, and says when it is done, or that it gave up
// (a wait that ran out; it has written a line saying what it waited for). Options after
// --autoplay that the app does not know (--design D, --pouch P) go to the
// player, which lists the ones it takes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace desktop {

class AutoPlayer {
 public:
  virtual ~AutoPlayer() = default;
  virtual void before_frame(engine::World& world) = 0;
  virtual bool finished() const = 0;
  virtual bool gave_up() const = 0;
};

// Option name (without the dashes) -> its value.
using PlayerOptions = std::map<std::string, std::string>;

struct AutoplayEntry {
  std::string name;
  std::string summary;                // one line for --help
  std::vector<std::string> options;   // option names it takes, without the dashes
  // Makes the player; throws std::invalid_argument for a bad option value.
  std::function<std::unique_ptr<AutoPlayer>(const PlayerOptions&)> make;
};

class AutoplayRegistry {
 public:
  // A later entry of the same name replaces the earlier one.
  void add(AutoplayEntry entry);
  const AutoplayEntry* find(const std::string& name) const;
  const std::vector<AutoplayEntry>& entries() const { return entries_; }

 private:
  std::vector<AutoplayEntry> entries_;
};

}  // namespace desktop
