#include "platform/engine/key_value_preferences.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/engine/excerpt.h"
#include "platform/engine/preference_key_text.h"
#include "platform/engine/store_text.h"

namespace engine {

namespace {

// The layout under the prefix: the format marker, the owner record, one
// entry a preference, and what was kept aside.
constexpr const char* kFormatKey = "format";
constexpr const char* kFormat = "1";
constexpr const char* kOwnerKey = "owner";
constexpr const char* kValuePrefix = "value.";
constexpr const char* kAsidePrefix = "aside.";

constexpr const char* kTakenByAnotherTab =
    "preferences: another tab of this browser has taken the game's store; this tab keeps its changes in memory";
constexpr const char* kFullBeforeTaken =
    "preferences: the browser's store is full, this tab cannot take it; keeping preferences in memory";
constexpr const char* kOpenInAnotherTab =
    "preferences: the game is open in another tab of this browser, which keeps the preferences; this tab keeps its "
    "changes in memory";

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }


std::optional<std::int32_t> preference_value(const std::string& text) {
  const auto value = whole_number(text, INT32_MIN, INT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}


class KeyValueRows : public PreferenceRows {
 public:
  explicit KeyValueRows(std::shared_ptr<KeyValuePreferences> preferences) : preferences_(std::move(preferences)) {}

  Read read(const std::string& key) const override { return {false, preferences_->read(key)}; }

  // A full store or another tab sends the preferences to memory, said by
  // them once: a write is never lost for this run.
  bool write(const std::string& key, std::int32_t value) override {
    preferences_->write(key, value);
    return true;
  }

  // Each write went through already: there is nothing to fold in.
  bool checkpoint() override { return true; }
  bool lasting() const override { return preferences_->lasting(); }
  std::string failure() const override { return {}; }

 private:
  std::shared_ptr<KeyValuePreferences> preferences_;
};

}  // namespace

std::shared_ptr<KeyValuePreferences> KeyValuePreferences::open(std::shared_ptr<KeyValueStore> store,
                                                               KeyValuePreferenceSettings settings) {
  std::shared_ptr<KeyValuePreferences> preferences(new KeyValuePreferences(std::move(store), std::move(settings)));
  preferences->take_or_share();
  return preferences;
}

KeyValuePreferences::KeyValuePreferences(std::shared_ptr<KeyValueStore> store, KeyValuePreferenceSettings settings)
    : store_(std::move(store)), settings_(std::move(settings)) {}

KeyValuePreferences::~KeyValuePreferences() { release(); }

std::optional<std::int32_t> KeyValuePreferences::read(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

// A page that let the store go takes it back first, reading what another tab
// may have written meanwhile; then the value is kept, whatever the store says.
void KeyValuePreferences::write(const std::string& key, std::int32_t value) {
  if (mode_ == Mode::released) take_or_share();
  values_[key] = value;
  if (mode_ != Mode::owner) return;
  if (!still_owner()) {
    keep_to_memory(kTakenByAnotherTab);
    return;
  }
  const std::string entry = settings_.prefix + kValuePrefix + preference_key_text(key);
  if (!store_->set(entry, std::to_string(value)))
    keep_to_memory("preferences: the browser's store is full, " + excerpt(key) +
                   " cannot be written; keeping preferences in memory for the rest of this run");
}

void KeyValuePreferences::keep_ownership() {
  if (mode_ == Mode::released) take_or_share();
  if (mode_ != Mode::owner) return;
  if (!still_owner()) {
    keep_to_memory(kTakenByAnotherTab);
    return;
  }
  store_->set(settings_.prefix + kOwnerKey, settings_.owner + " " + std::to_string(settings_.now_ms()));
}

void KeyValuePreferences::release() {
  if (mode_ != Mode::owner) return;
  const auto record = owner_record();
  if (record && record->owner == settings_.owner) store_->remove(settings_.prefix + kOwnerKey);
  mode_ = Mode::released;
}

// --- who owns the store ---------------------------------------------------------------

// The owner record: "<owner> <heartbeat in ms>". One that cannot be read holds
// nobody's claim.
std::optional<KeyValuePreferences::OwnerRecord> KeyValuePreferences::owner_record() const {
  const auto text = store_->get(settings_.prefix + kOwnerKey);
  if (!text) return std::nullopt;
  const std::size_t space = text->rfind(' ');
  if (space == std::string::npos || space == 0) return std::nullopt;
  const auto heartbeat = whole_number(text->substr(space + 1), 0, INT64_MAX);
  if (!heartbeat) return std::nullopt;
  return OwnerRecord{text->substr(0, space), *heartbeat};
}

// A record left unrefreshed for long belongs to a tab that is gone (closed
// without its page going away properly, or its browser killed).
bool KeyValuePreferences::held_by_another(const std::optional<OwnerRecord>& record) const {
  if (!record || record->owner == settings_.owner) return false;
  const std::int64_t age = settings_.now_ms() - record->heartbeat_ms;
  return age <= kOwnerStaleMs && age >= -kOwnerStaleMs;
}

// Read back, as another tab may have written its claim in the same moment.
KeyValuePreferences::Claim KeyValuePreferences::claim() {
  const std::string record = settings_.owner + " " + std::to_string(settings_.now_ms());
  if (!store_->set(settings_.prefix + kOwnerKey, record)) return Claim::store_full;
  return store_->get(settings_.prefix + kOwnerKey) == record ? Claim::taken : Claim::taken_by_another;
}

bool KeyValuePreferences::still_owner() {
  const auto record = owner_record();
  if (record && record->owner == settings_.owner) return true;
  return !held_by_another(record) && claim() == Claim::taken;
}

void KeyValuePreferences::take_or_share() {
  const Claim claimed = held_by_another(owner_record()) ? Claim::taken_by_another : claim();
  if (claimed == Claim::taken) {
    become_owner();
    return;
  }
  load_entries(false);
  keep_to_memory(claimed == Claim::store_full ? kFullBeforeTaken : kOpenInAnotherTab);
}

void KeyValuePreferences::become_owner() {
  mode_ = Mode::owner;
  if (!format_known()) return;
  load_entries(true);
}

// For the rest of the run: nothing more is written, and the record is let go
// for a tab that can use the store.
void KeyValuePreferences::keep_to_memory(const std::string& message) {
  release();
  mode_ = Mode::memory;
  report(message);
}

// --- what the store holds ---------------------------------------------------------------

// A store of a format this game does not know is kept aside whole, and a fresh
// one begins; a new store is marked with ours. False when the preferences went
// to memory: the marker cannot be written, or the store is too full to keep
// the old one aside (then it is left as it is, for a later start with room).
bool KeyValuePreferences::format_known() {
  const std::string marker_key = settings_.prefix + kFormatKey;
  const auto marker = store_->get(marker_key);
  if (marker == kFormat) return true;
  if (marker) {
    const std::string aside = free_aside_prefix();
    if (!keep_aside(store_->keys_with_prefix(settings_.prefix), aside)) {
      keep_to_memory("preferences: the browser's store is in a format this game does not know (" + excerpt(*marker) +
                     ") and too full to keep it aside; left it as it is and keeping preferences in memory");
      return false;
    }
    report("preferences: the browser's store is in a format this game does not know (" + excerpt(*marker) +
           "); kept it aside under " + excerpt(aside) + " and started a fresh store");
  }
  if (store_->set(marker_key, kFormat)) return true;
  keep_to_memory("preferences: the browser's store is full, a fresh store cannot be started; keeping preferences "
                 "in memory");
  return false;
}

// Each entry copied under `aside` and then removed; the owner record and what
// was kept aside before stay where they are. False when the store refused a copy.
bool KeyValuePreferences::keep_aside(const std::vector<std::string>& entries, const std::string& aside) {
  for (const std::string& entry : entries) {
    const std::string rest = entry.substr(settings_.prefix.size());
    if (rest == kOwnerKey || starts_with(rest, kAsidePrefix)) continue;
    const auto text = store_->get(entry);
    if (!text) continue;
    if (!store_->set(aside + rest, *text)) return false;
    store_->remove(entry);
  }
  return true;
}

// Entries that cannot be read are kept aside (when this tab owns the store)
// so that the next start does not trip on them again; the rest are used.
void KeyValuePreferences::load_entries(bool keep_bad_aside) {
  if (const auto marker = store_->get(settings_.prefix + kFormatKey); marker && marker != kFormat) return;
  const std::string entry_prefix = settings_.prefix + kValuePrefix;
  std::vector<std::pair<std::string, std::string>> unreadable;
  values_.clear();
  for (const std::string& entry : store_->keys_with_prefix(entry_prefix)) {
    const std::string text = store_->get(entry).value_or("");
    const auto key = preference_key_from_text(std::string_view(entry).substr(entry_prefix.size()));
    const auto value = preference_value(text);
    if (key && value) values_[*key] = *value;
    else unreadable.emplace_back(entry, text);
  }
  if (unreadable.empty() || !keep_bad_aside) return;
  const std::string aside = free_aside_prefix();
  std::vector<std::string> entries;
  for (const auto& [entry, text] : unreadable) entries.push_back(entry);
  const std::string where = keep_aside(entries, aside) ? "kept aside under " + excerpt(aside)
                                                       : "the store is too full to keep them aside";
  const std::string count = std::to_string(unreadable.size());
  report("preferences: " + count + (unreadable.size() == 1 ? " entry" : " entries") +
         " of the browser's store could not be read (" + excerpt(unreadable.front().first) + " = " +
         excerpt(unreadable.front().second) + "); " + where + ", the rest are used");
}

// "<prefix>aside.<UTC time>[-n].", not yet used by anything kept aside.
std::string KeyValuePreferences::free_aside_prefix() const {
  const std::string base = settings_.prefix + kAsidePrefix + utc_stamp(settings_.now_ms());
  std::string name = base + ".";
  for (int n = 2; !store_->keys_with_prefix(name).empty(); ++n) name = base + "-" + std::to_string(n) + ".";
  return name;
}

void KeyValuePreferences::report(const std::string& message) const {
  if (settings_.on_error) settings_.on_error(message);
}

std::unique_ptr<PreferenceRows> key_value_rows(std::shared_ptr<KeyValuePreferences> preferences) {
  return std::make_unique<KeyValueRows>(std::move(preferences));
}

}  // namespace engine
