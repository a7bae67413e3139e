// The preferences a page keeps in the browser's store (a KeyValueStore over
// local storage), with the desktop store's rules:
// - every write goes through at once, so an unlock earned in a frame survives
//   a reload straight after it;
// - one tab of the game owns the store at a time: an owner record with a
//   heartbeat, taken at opening when it is free or stale, kept up while the
//   tab runs, let go when the page goes away. A second tab reads the store
//   into memory and keeps its changes there, and says so once;
// - a store that cannot be read (an entry that is not a whole number in range,
//   a format this game does not know) is kept aside under a timestamped key,
//   said in one line, and the game goes on with the rest or a fresh store;
// - a store that is full is said once, and the game goes on in memory.
// Only keys under the prefix are ever read, written or removed: other pages of
// the same site keep theirs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/key_value_store.h"
#include "platform/engine/preference_rows.h"

namespace engine {

// How often the owner says it is still there, and how long a record goes
// unrefreshed before another tab may take the store: several heartbeats, as a
// tab in the background gets its timers late.
inline constexpr std::int64_t kOwnerHeartbeatMs = 2000;
inline constexpr std::int64_t kOwnerStaleMs = 15000;

struct KeyValuePreferenceSettings {
  std::string prefix = "atelier.pref.";
  std::string owner;                      // this run's name in the owner record, its own among every tab's
  std::function<std::int64_t()> now_ms;   // milliseconds of the wall clock, as the other tabs read it
  std::function<void(const std::string& message)> on_error;
};

class KeyValuePreferences {
 public:
  static std::shared_ptr<KeyValuePreferences> open(std::shared_ptr<KeyValueStore> store,
                                                   KeyValuePreferenceSettings settings);
  // Lets the store go, as the page going away does.
  ~KeyValuePreferences();
  KeyValuePreferences(const KeyValuePreferences&) = delete;
  KeyValuePreferences& operator=(const KeyValuePreferences&) = delete;

  std::optional<std::int32_t> read(const std::string& key) const;
  void write(const std::string& key, std::int32_t value);
  // Whether writes reach the browser's store now.
  bool lasting() const { return mode_ == Mode::owner; }

  // The heartbeat, and the page shown again after it went away: the owner
  // refreshes its record, a page that let the store go takes it back if it is
  // free. A tab that finds another owner in its place keeps to memory.
  void keep_ownership();
  // The page goes away: the record is removed so the next page takes the
  // store at once. Nothing is written until keep_ownership or a write.
  void release();

 private:
  enum class Mode { owner, released, memory };
  enum class Claim { taken, taken_by_another, store_full };
  struct OwnerRecord {
    std::string owner;
    std::int64_t heartbeat_ms = 0;
  };

  KeyValuePreferences(std::shared_ptr<KeyValueStore> store, KeyValuePreferenceSettings settings);
  void take_or_share();
  void become_owner();
  std::optional<OwnerRecord> owner_record() const;
  bool held_by_another(const std::optional<OwnerRecord>& record) const;
  Claim claim();
  // Still the owner, taking a record left free again; false when another tab holds it.
  bool still_owner();
  void keep_to_memory(const std::string& message);
  bool format_known();
  bool keep_aside(const std::vector<std::string>& entries, const std::string& aside);
  void load_entries(bool keep_bad_aside);
  std::string free_aside_prefix() const;
  void report(const std::string& message) const;

  std::shared_ptr<KeyValueStore> store_;
  KeyValuePreferenceSettings settings_;
  Mode mode_ = Mode::released;
  std::map<std::string, std::int32_t> values_;
};

// Rows for a PreferenceStore over these preferences.
std::unique_ptr<PreferenceRows> key_value_rows(std::shared_ptr<KeyValuePreferences> preferences);

}  // namespace engine
