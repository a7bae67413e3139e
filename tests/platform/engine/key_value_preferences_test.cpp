// The preferences a page keeps in the browser's store, over a stand-in for
// local storage: each tab of the game is a KeyValuePreferences with a name of
// its own, all on one store and one clock that the tests move by hand.
#include "platform/engine/key_value_preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "tests/platform/engine/fake_key_value_store.h"
#include "tests/support/case_name.h"

namespace engine {
namespace {

using namespace std::string_literals;

// The tests spell the layout of the entries out: the game's key "lock101" is held under this
// prefix, then "value.", then the key, as in the next constant.
constexpr const char* kPrefix = "atelier.pref.";
const std::string kUnlockEntry = "atelier.pref.value.lock101";

// One tab of the game: its preferences, the store the game sees over them,
// and what it said.
struct Tab {
  // The rows under store share this same object, so a test can release or renew ownership here
  // while the game's side goes on writing through store.
  std::shared_ptr<KeyValuePreferences> preferences;
  std::unique_ptr<PreferenceStore> store;
  std::vector<std::string> errors;
  // Where each write ended up, in the order of the writes: in the browser's store or in this tab's
  // memory only.
  std::vector<PreferenceStore::Kept> kept;
};

// All tabs opened by one test share local_ and now_ms_, so they compete for one owner record and
// age together. A test drives ownership by the order in which it opens tabs, moves the clock, and
// calls release() or keep_ownership().
class BrowserStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<Tab> open_tab(const std::string& name) {
    auto tab = std::make_unique<Tab>();
    // The callbacks below keep this plain address. It stays right when the unique_ptr is returned,
    // because the Tab itself does not move, but it is good only while the Tab lives.
    Tab* seen = tab.get();
    KeyValuePreferenceSettings settings;
    settings.owner = name;
    // The clock is read anew at each call, so moving now_ms_ is felt by tabs that are already
    // open.
    settings.now_ms = [this] { return now_ms_; };
    // Set before open(), since opening can already report an unreadable entry or a store owned by
    // another tab.
    settings.on_error = [seen](const std::string& message) { seen->errors.push_back(message); };
    tab->preferences = KeyValuePreferences::open(local_, settings);
    PreferenceStore::Observer observer;
    // The preferences and the store over them report into the same list, so the error counts in
    // the tests cover both.
    observer.on_error = settings.on_error;
    observer.on_write = [seen](const std::string&, std::int32_t, PreferenceStore::Kept kept) {
      seen->kept.push_back(kept);
    };
    tab->store = PreferenceStore::over_rows(key_value_rows(tab->preferences), observer);
    return tab;
  }

  // The entries under our prefix kept aside, by their key.
  std::map<std::string, std::string> aside() const {
    std::map<std::string, std::string> kept;
    // rfind with position 0 looks only at the start of the key, so this is a "starts with" test.
    for (const auto& [key, value] : local_->entries)
      if (key.rfind("atelier.pref.aside.", 0) == 0) kept[key] = value;
    return kept;
  }

  std::shared_ptr<FakeKeyValueStore> local_ = std::make_shared<FakeKeyValueStore>();
  // The stamp 20260101-000000 in the expected names of entries kept aside comes from this value;
  // changing one means changing the other.
  std::int64_t now_ms_ = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
};

// Neither save() nor closing the tab comes between set_int and the look into local_, so the write
// itself must have put the value there. The second write replaces the entry rather than adding to
// it.
TEST_F(BrowserStoreTest, EachWriteReachesTheStoreBeforeSetReturns) {
  auto tab = open_tab("tab-a");
  tab->store->set_int("lock101", 2);
  EXPECT_EQ(local_->get(kUnlockEntry), "2");
  tab->store->set_int("lock101", -5);
  EXPECT_EQ(local_->get(kUnlockEntry), "-5");
  EXPECT_EQ(tab->kept, std::vector<PreferenceStore::Kept>(2, PreferenceStore::Kept::in_file));
  EXPECT_TRUE(tab->errors.empty());
}

// How the page that wrote the unlock went before the next one opened.
struct ReloadCase {
  std::string name;
  bool page_went_away;        // pagehide: the owner record is let go
  std::int64_t then_ms;       // how long until the next page opens
  bool next_page_owns_store;  // else it reads the store into memory and says so
};

std::ostream& operator<<(std::ostream& out, const ReloadCase& c) { return out << c.name; }

class BrowserStoreReloadTest : public BrowserStoreTest, public ::testing::WithParamInterface<ReloadCase> {};

// The unlock must be readable whether or not the new page gets the store. Who owns it shows only
// in the second write: lock102 reaches local_ from an owner, while a page without ownership keeps
// it in memory and reports that once.
TEST_P(BrowserStoreReloadTest, NextPageReadsTheUnlockAtOnce) {
  const ReloadCase& c = GetParam();
  auto first = open_tab("page-1");
  first->store->set_int("lock101", 2);
  if (c.page_went_away) first->preferences->release();
  now_ms_ += c.then_ms;
  auto next = open_tab("page-2");
  EXPECT_EQ(next->store->get_int("lock101"), 2);
  next->store->set_int("lock102", 1);
  EXPECT_EQ(local_->get("atelier.pref.value.lock102").has_value(), c.next_page_owns_store);
  EXPECT_EQ(next->errors.size(), c.next_page_owns_store ? 0u : 1u);
}

// A page that let its record go frees the store at once, so 50 ms is enough. One that was killed
// leaves its record behind, and that blocks the next page until it is older than kOwnerStaleMs;
// one millisecond more is the first case past the limit.
INSTANTIATE_TEST_SUITE_P(
    Reloads, BrowserStoreReloadTest,
    ::testing::Values(ReloadCase{"reloaded", true, 50, true},
                      ReloadCase{"killed_and_reopened_after_its_record_went_stale", false, kOwnerStaleMs + 1, true},
                      // Nothing tells a killed page from a live one until its record goes stale.
                      ReloadCase{"killed_and_reopened_at_once", false, 50, false}),
    testing_support::CaseName());

TEST_F(BrowserStoreTest, ClosingTheStoreLetsTheNextPageTakeIt) {
  auto first = open_tab("page-1");
  first->store->set_int("lock101", 2);
  // Destroying the tab must let the owner record go by itself: release() is not called and the
  // clock does not move, so the record cannot have gone stale.
  first.reset();
  auto next = open_tab("page-2");
  next->store->set_int("lock101", 3);
  EXPECT_EQ(local_->get(kUnlockEntry), "3");
  EXPECT_TRUE(next->errors.empty());
}

// The second tab starts from the values it finds, then drifts apart from the store: its own reads
// give 9 for lock101 while local_ keeps the owner's 2. Neither tab's writes disturb the other's.
TEST_F(BrowserStoreTest, SecondTabKeepsItsChangesInMemoryAndSaysSoOnce) {
  auto first = open_tab("tab-a");
  first->store->set_int("lock101", 2);
  auto second = open_tab("tab-b");
  EXPECT_EQ(second->store->get_int("lock101"), 2);
  second->store->set_int("lock101", 9);
  second->store->set_int("lock102", 1);
  // Both tabs beat at each step. The first keeps its record fresh, so the second finds the store
  // taken five times over and must neither take it nor report it again.
  for (int beat = 0; beat < 5; ++beat) {
    now_ms_ += kOwnerHeartbeatMs;
    first->preferences->keep_ownership();
    second->preferences->keep_ownership();
  }
  second->store->save();
  second->store->set_int("lock103", 1);
  EXPECT_EQ(second->store->get_int("lock101"), 9);
  EXPECT_EQ(second->store->get_int("lock102"), 1);
  EXPECT_EQ(local_->get(kUnlockEntry), "2");
  EXPECT_FALSE(local_->get("atelier.pref.value.lock102").has_value());
  ASSERT_EQ(second->errors.size(), 1u);
  EXPECT_NE(second->errors[0].find("another tab"), std::string::npos) << second->errors[0];
  // One for each set_int of the second tab, lock101, lock102 and lock103; save() adds none.
  EXPECT_EQ(second->kept, std::vector<PreferenceStore::Kept>(3, PreferenceStore::Kept::in_memory));
  first->store->set_int("lock101", 4);
  EXPECT_EQ(local_->get(kUnlockEntry), "4");
  EXPECT_TRUE(first->errors.empty());
}

// An owner that keeps its heartbeat up keeps the store, however long it runs.
TEST_F(BrowserStoreTest, HeartbeatKeepsTheStoreFromALaterTab) {
  auto first = open_tab("tab-a");
  // The clock runs to at least four times the stale limit, in steps of one heartbeat. Without the
  // renewal in each step the record would have gone stale and the later tab would take the store.
  for (std::int64_t waited = 0; waited < 4 * kOwnerStaleMs; waited += kOwnerHeartbeatMs) {
    now_ms_ += kOwnerHeartbeatMs;
    first->preferences->keep_ownership();
  }
  auto second = open_tab("tab-b");
  EXPECT_FALSE(second->preferences->lasting());
  EXPECT_TRUE(first->preferences->lasting());
}

TEST_F(BrowserStoreTest, StaleOwnerIsTakenOverAndGoesToMemoryWhenItWakes) {
  auto first = open_tab("tab-a");
  first->store->set_int("lock101", 2);
  now_ms_ += kOwnerStaleMs + 1;  // its tab froze: no heartbeat since
  auto second = open_tab("tab-b");
  EXPECT_TRUE(second->errors.empty());
  EXPECT_EQ(second->store->get_int("lock101"), 2);
  second->store->set_int("lock101", 7);
  EXPECT_EQ(local_->get(kUnlockEntry), "7");

  // This write comes before the first tab's next heartbeat, so the write itself must notice that
  // the record now belongs to another tab. Otherwise the 3 would overwrite the 7.
  first->store->set_int("lock101", 3);
  first->preferences->keep_ownership();
  first->store->set_int("lock102", 1);
  EXPECT_EQ(local_->get(kUnlockEntry), "7");
  EXPECT_FALSE(local_->get("atelier.pref.value.lock102").has_value());
  EXPECT_EQ(first->store->get_int("lock101"), 3);
  EXPECT_EQ(first->errors.size(), 1u);
  // The first tab's lock102 stayed in its memory, so the new owner's 2 is the only value the store
  // gets.
  second->store->set_int("lock102", 2);
  EXPECT_EQ(local_->get("atelier.pref.value.lock102"), "2");
}

// A page kept by the browser after it went away (and shown again) takes the
// store back when it is free, or keeps to memory when another tab has it.
TEST_F(BrowserStoreTest, PageShownAgainTakesTheStoreBackOnlyWhenFree) {
  auto page = open_tab("page-1");
  page->preferences->release();
  // Nobody took the store after the release, so this call makes the page owner again and the next
  // write lands in local_.
  page->preferences->keep_ownership();
  page->store->set_int("lock101", 2);
  EXPECT_EQ(local_->get(kUnlockEntry), "2");

  page->preferences->release();
  auto other = open_tab("page-2");
  other->store->set_int("lock101", 5);
  // The other page has the store by now, so this page goes over to memory. It must read the store
  // afresh as it does: it gives the other page's 5, not the 2 it held before.
  page->preferences->keep_ownership();
  EXPECT_EQ(page->store->get_int("lock101"), 5);
  page->store->set_int("lock101", 6);
  EXPECT_EQ(local_->get(kUnlockEntry), "5");
  EXPECT_EQ(page->errors.size(), 1u);
  EXPECT_TRUE(other->errors.empty());
}

struct UnreadableEntryCase {
  std::string name;
  // Both halves are tested through this: a bad text under a good name, or a good text under a name
  // that is not a proper escaped key.
  std::string entry;  // under the prefix
  std::string text;
};

std::ostream& operator<<(std::ostream& out, const UnreadableEntryCase& c) { return out << c.name; }

class BrowserStoreUnreadableEntryTest : public BrowserStoreTest,
                                        public ::testing::WithParamInterface<UnreadableEntryCase> {};

TEST_P(BrowserStoreUnreadableEntryTest, IsKeptAsideOnceAndTheRestAreUsed) {
  const UnreadableEntryCase& c = GetParam();
  // One bad entry sits beside a known format and a good unlock, so the test can tell dropping the
  // one entry from giving up the whole store.
  local_->entries = {{"atelier.pref.format", "1"}, {kUnlockEntry, "2"}, {kPrefix + c.entry, c.text}};
  auto tab = open_tab("tab-a");
  EXPECT_EQ(tab->store->get_int("lock101"), 2);
  ASSERT_EQ(tab->errors.size(), 1u);
  EXPECT_NE(tab->errors[0].find("atelier.pref.aside."), std::string::npos) << tab->errors[0];
  EXPECT_FALSE(local_->get(kPrefix + c.entry).has_value());
  // The entry is moved, not copied, and its name is carried over unchanged behind the stamp:
  // "value.lock102" becomes "atelier.pref.aside.20260101-000000.value.lock102". A broken escape
  // stays as it was found.
  const std::map<std::string, std::string> kept = {{"atelier.pref.aside.20260101-000000." + c.entry, c.text}};
  EXPECT_EQ(aside(), kept);
  // The second opening must be silent: the bad entry has left its place, and entries kept aside
  // are not read as values.
  tab.reset();
  auto next = open_tab("tab-b");
  EXPECT_TRUE(next->errors.empty());
  EXPECT_EQ(next->store->get_int("lock101"), 2);
}

// A value is digits with at most a leading minus, within 32 bits: 2147483648 is one above the top
// and -2147483649 one below the bottom. An escape must have uppercase digits and stand only where
// one is needed, so %2f and %41 (a plain A) are refused; each key then has one spelling.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrowserStoreUnreadableEntryTest,
    ::testing::Values(UnreadableEntryCase{"letters", "value.lock102", "yes"},
                      UnreadableEntryCase{"empty", "value.lock102", ""},
                      UnreadableEntryCase{"trailing_letters", "value.lock102", "12abc"},
                      UnreadableEntryCase{"leading_space", "value.lock102", " 5"},
                      UnreadableEntryCase{"plus_sign", "value.lock102", "+5"},
                      UnreadableEntryCase{"fraction", "value.lock102", "1.5"},
                      UnreadableEntryCase{"hexadecimal", "value.lock102", "0x10"},
                      UnreadableEntryCase{"above_the_range", "value.lock102", "2147483648"},
                      UnreadableEntryCase{"below_the_range", "value.lock102", "-2147483649"},
                      UnreadableEntryCase{"far_above_the_range", "value.lock102", "99999999999999999999999"},
                      UnreadableEntryCase{"broken_escape", "value.lock%2", "1"},
                      UnreadableEntryCase{"lowercase_escape", "value.lock%2f", "1"},
                      UnreadableEntryCase{"escape_of_a_plain_letter", "value.lock%41", "1"},
                      UnreadableEntryCase{"unescaped_space", "value.lock 102", "1"}),
    testing_support::CaseName());

TEST_F(BrowserStoreTest, WholeRangeIsRead) {
  local_->entries = {{"atelier.pref.format", "1"},
                     {"atelier.pref.value.low", "-2147483648"},
                     {"atelier.pref.value.high", "2147483647"},
                     {"atelier.pref.value.zero", "0"}};
  auto tab = open_tab("tab-a");
  EXPECT_EQ(tab->store->get_int("low"), INT32_MIN);
  EXPECT_EQ(tab->store->get_int("high"), INT32_MAX);
  // A stored zero must count as a value that is there, which the number alone would not show.
  EXPECT_TRUE(tab->store->has_key("zero"));
  EXPECT_TRUE(tab->errors.empty());
}

TEST_F(BrowserStoreTest, StoreOfAnUnknownFormatIsKeptAsideWholeAndAFreshOneBegins) {
  // "oops" would be unreadable in a known format too, but here no entry is read at all: the whole
  // store goes aside with one message, not one more for this entry.
  local_->entries = {{"atelier.pref.format", "7"}, {kUnlockEntry, "2"}, {"atelier.pref.value.coins", "oops"}};
  auto tab = open_tab("tab-a");
  EXPECT_FALSE(tab->store->has_key("lock101"));
  ASSERT_EQ(tab->errors.size(), 1u);
  EXPECT_NE(tab->errors[0].find("format"), std::string::npos) << tab->errors[0];
  const std::map<std::string, std::string> kept = {{"atelier.pref.aside.20260101-000000.format", "7"},
                                                   {"atelier.pref.aside.20260101-000000.value.lock101", "2"},
                                                   {"atelier.pref.aside.20260101-000000.value.coins", "oops"}};
  EXPECT_EQ(aside(), kept);
  // The fresh store is marked with the known format again, which is why the next page can read the
  // unlock written below.
  EXPECT_EQ(local_->get("atelier.pref.format"), "1");
  tab->store->set_int("lock101", 1);
  tab.reset();
  auto next = open_tab("tab-b");
  EXPECT_EQ(next->store->get_int("lock101"), 1);
  EXPECT_TRUE(next->errors.empty());
}

// Without room to keep it aside, a store of another format is left untouched:
// its entries are never read as ours.
TEST_F(BrowserStoreTest, StoreOfAnUnknownFormatTooFullToKeepAsideIsLeftAsItIs) {
  local_->entries = {{"atelier.pref.format", "7"}, {kUnlockEntry, "2"}};
  local_->quota = local_->held() + 40;  // room for the owner record only
  // Copied before the tab opens, to compare with what is left afterwards.
  const std::map<std::string, std::string> found = local_->entries;
  auto tab = open_tab("tab-a");
  EXPECT_FALSE(tab->store->has_key("lock101"));
  tab->store->set_int("lock101", 1);
  EXPECT_EQ(tab->store->get_int("lock101"), 1);
  // The owner record is the one thing the tab could add, so it is taken out before the comparison;
  // everything else must be as found.
  local_->entries.erase("atelier.pref.owner");
  EXPECT_EQ(local_->entries, found);
  EXPECT_EQ(tab->errors.size(), 1u);
}

// A second tab reads a store it does not own as it is: it moves nothing aside.
TEST_F(BrowserStoreTest, SecondTabLeavesUnreadableEntriesToTheOwner) {
  auto first = open_tab("tab-a");
  // Put in after the first tab has opened, so the owner has not had the chance to move it aside.
  local_->entries["atelier.pref.value.lock102"] = "yes";
  auto second = open_tab("tab-b");
  EXPECT_EQ(local_->get("atelier.pref.value.lock102"), "yes");
  EXPECT_TRUE(aside().empty());
  EXPECT_EQ(second->errors.size(), 1u);
}

TEST_F(BrowserStoreTest, StoresKeptAsideInTheSameSecondKeepTheirOwnNames) {
  for (const std::string& text : {"first"s, "second"s}) {
    local_->entries["atelier.pref.value.lock102"] = text;
    // The returned tab is destroyed at the end of this statement, which frees the store for the
    // next round. The clock stands still, so both rounds get the same stamp and the second must
    // add "-2" to it rather than overwrite the first.
    open_tab("tab-" + text);
  }
  const std::map<std::string, std::string> kept = {{"atelier.pref.aside.20260101-000000.value.lock102", "first"},
                                                   {"atelier.pref.aside.20260101-000000-2.value.lock102", "second"}};
  EXPECT_EQ(aside(), kept);
}

TEST_F(BrowserStoreTest, FullStoreIsSaidOnceAndTheGameGoesOnInMemory) {
  auto tab = open_tab("tab-a");
  tab->store->set_int("lock101", 2);
  // From here on the quota is exactly what is held, so no new entry fits. The unlock written
  // before stays in the store.
  local_->quota = local_->held();
  tab->store->set_int("lock102", 1);
  tab->store->set_int("lock103", 1);
  tab->store->save();
  EXPECT_EQ(tab->store->get_int("lock102"), 1);
  EXPECT_EQ(tab->store->get_int("lock103"), 1);
  EXPECT_EQ(local_->get(kUnlockEntry), "2");
  // Two failed writes and a save() give one message between them.
  ASSERT_EQ(tab->errors.size(), 1u);
  EXPECT_NE(tab->errors[0].find("full"), std::string::npos) << tab->errors[0];
  const std::vector<PreferenceStore::Kept> kept = {PreferenceStore::Kept::in_file, PreferenceStore::Kept::in_memory,
                                                   PreferenceStore::Kept::in_memory};
  EXPECT_EQ(tab->kept, kept);
}

TEST_F(BrowserStoreTest, StoreTooFullToTakeIsReadIntoMemory) {
  local_->entries = {{"atelier.pref.format", "1"}, {kUnlockEntry, "2"}};
  // With no room for even the owner record the tab cannot own the store, so it works on a copy in
  // memory and the old unlock stays as it was.
  local_->quota = local_->held();
  auto tab = open_tab("tab-a");
  EXPECT_EQ(tab->store->get_int("lock101"), 2);
  tab->store->set_int("lock101", 3);
  EXPECT_EQ(tab->store->get_int("lock101"), 3);
  EXPECT_EQ(local_->get(kUnlockEntry), "2");
  EXPECT_EQ(tab->errors.size(), 1u);
}

TEST_F(BrowserStoreTest, KeysOfOtherPagesOfTheSiteAreNeverTouched) {
  // Near misses of the prefix: "atelier.prefs" has an s where the dot should be, "atelier.pre"
  // stops short, and the empty key begins every other one.
  const std::map<std::string, std::string> theirs = {
      {"atelier.prefs", "theirs"}, {"atelier.pre", "theirs"}, {"other.lock101", "theirs"}, {"", "theirs"}};
  local_->entries = theirs;
  local_->entries["atelier.pref.value.lock102"] = "broken";
  auto first = open_tab("tab-a");
  first->store->set_int("lock101", 2);
  auto second = open_tab("tab-b");
  second->store->set_int("lock101", 3);
  first->preferences->keep_ownership();
  first->preferences->release();
  // An unknown format makes the next tab move the whole store aside, the step that touches the
  // most entries. The first tab has released the store, so that tab can take it.
  local_->entries["atelier.pref.format"] = "9";
  open_tab("tab-c");
  for (const auto& [key, value] : theirs) EXPECT_EQ(local_->get(key), value) << key;
  for (const std::string& key : local_->changed_keys) EXPECT_EQ(key.rfind(kPrefix, 0), 0u) << key;
  // Listing must be limited to our prefix as well, not only writing and removing.
  for (const std::string& prefix : local_->listed_prefixes) EXPECT_EQ(prefix.rfind(kPrefix, 0), 0u) << prefix;
}

TEST_F(BrowserStoreTest, AwkwardKeysComeBackAfterAReload) {
  // Several pairs would fall together under careless escaping: "%41" and "A", "a.b" and "a%2Eb",
  // "plain" and "Plain". The s suffix keeps the zero byte in "a\0b".
  const std::vector<std::string> keys = {"", "plain", "Plain", "plain ", "it's", "a\0b"s, "%41", "A", "a.b", "a%2Eb",
                                         "пуговица", "\xff\xfe", "\n"};
  auto first = open_tab("page-1");
  // Each key gets its own number, from 1 up, so two keys sharing one entry would show as a wrong
  // value when read back.
  for (std::size_t i = 0; i < keys.size(); ++i) first->store->set_int(keys[i], static_cast<std::int32_t>(i) + 1);
  first.reset();
  auto next = open_tab("page-2");
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(next->store->get_int(keys[i]), static_cast<std::int32_t>(i) + 1) << "key #" << i;
  EXPECT_TRUE(next->errors.empty());
  // Only visible ASCII may appear in stored keys. Bytes from 0x80 up fail the check whether char
  // is signed (negative, so below the space) or not (above 0x7f), so the Cyrillic key and
  // "\xff\xfe" must have been escaped.
  for (const auto& [key, value] : local_->entries)
    for (const char c : key) EXPECT_TRUE(c > ' ' && c < 0x7f) << "a key the browser's store shows as " << key;
}

}  // namespace
}  // namespace engine
