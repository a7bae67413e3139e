// The album's rows in a page's store, over a stand-in for local storage: what
// one run keeps the next run reads back, a full store keeps nothing half, and
// a value that cannot be read is kept aside and said, never written over.
#include "platform/engine/album_records_key_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/engine/fake_key_value_store.h"
#include "tests/support/case_name.h"

namespace engine {
namespace {

// All the rows and the next id are one value under this key, so a single write changes them
// together.
constexpr const char* kRowsKey = "atelier.album.rows";
constexpr const char* kAsidePrefix = "atelier.album.aside.";
// The clock stands still in these tests, so values kept aside in one test have the same time.
constexpr std::int64_t kNowMs = 1798848000000;  // 2027-01-02 00:00:00 UTC

// The id is 0 because add() gives the real one. The time is part of the file name: 10 gives
// pouch-10-1.png.
AlbumRow pouch(int level, int item, std::int64_t taken_at) {
  return {0, level, item, taken_at, "pouch-" + std::to_string(taken_at) + "-1.png"};
}

std::vector<std::int64_t> ids_of(const std::vector<AlbumRow>& rows) {
  std::vector<std::int64_t> ids;
  for (const AlbumRow& row : rows) ids.push_back(row.id);
  return ids;
}

class KeyValueAlbumTest : public ::testing::Test {
 protected:
  // A run of the game: records of its own over the one store.
  std::unique_ptr<AlbumRecords> open_run() {
    KeyValueAlbumSettings settings;
    settings.now_ms = [] { return kNowMs; };
    return key_value_album_records(store_, settings);
  }

  // Adds a row that is expected to be accepted and returns its id. EXPECT is used because the
  // assertions that stop a test need a function returning void.
  std::int64_t add(AlbumRecords& records, const AlbumRow& row, const std::vector<std::int64_t>& dropped = {}) {
    std::string error;
    const std::int64_t id = records.add(row, dropped, error);
    EXPECT_TRUE(error.empty()) << error;
    return id;
  }

  std::map<std::string, std::string> aside() const {
    std::map<std::string, std::string> kept;
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // picks the keys that begin with the prefix.
    for (const auto& [key, value] : store_->entries)
      if (key.rfind(kAsidePrefix, 0) == 0) kept[key] = value;
    return kept;
  }

  // Shared with the runs, so the store outlives them and a test can change its entries and quota
  // while a run is open.
  std::shared_ptr<FakeKeyValueStore> store_ = std::make_shared<FakeKeyValueStore>();
};

TEST_F(KeyValueAlbumTest, AReloadReadsEveryRowBackAsItWasKept) {
  std::vector<AlbumRow> kept;
  {
    auto records = open_run();
    // The last row has a time below zero, so the sign has to survive the text form as well.
    for (const AlbumRow& row : {pouch(1, 0, 1798848000), pouch(2, 3, 1798848100), pouch(1, 2, -5)}) {
      AlbumRow added = row;
      added.id = add(*records, row);
      kept.push_back(added);
    }
  }
  const AlbumRowList read = open_run()->rows();
  EXPECT_TRUE(read.error.empty()) << read.error;
  ASSERT_EQ(read.rows.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(read.rows[i].id, kept[i].id);
    EXPECT_EQ(read.rows[i].level, kept[i].level);
    EXPECT_EQ(read.rows[i].item, kept[i].item);
    EXPECT_EQ(read.rows[i].taken_at, kept[i].taken_at);
    EXPECT_EQ(read.rows[i].file, kept[i].file);
  }
}

// The highest id among the stored rows is not enough to go by: with ids 1 and 2 and the second
// removed, a new run would give 2 again. The next id is therefore stored beside the rows.
TEST_F(KeyValueAlbumTest, AnIdIsNeverGivenTwiceEvenAfterTheNewestRowIsRemovedAndTheGameReloads) {
  auto records = open_run();
  const std::int64_t first = add(*records, pouch(1, 0, 10));
  const std::int64_t second = add(*records, pouch(1, 1, 20));
  EXPECT_EQ(records->remove(second), "");
  const std::int64_t third = add(*open_run(), pouch(1, 2, 30));
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(ids_of(open_run()->rows().rows), (std::vector<std::int64_t>{first, third}));
}

TEST_F(KeyValueAlbumTest, AnAddTakesTheDroppedRowsOutInTheSameWrite) {
  auto records = open_run();
  const std::int64_t oldest = add(*records, pouch(1, 0, 10));
  const std::int64_t kept = add(*records, pouch(1, 1, 20));
  // Forgets the writes of the two adds above, so the list shows those of the third alone. One
  // entry means that the new row and the drop went in together; with two writes, a failure between
  // them could leave half the change.
  store_->changed_keys.clear();
  const std::int64_t added = add(*records, pouch(2, 0, 30), {oldest});
  EXPECT_EQ(store_->changed_keys, std::vector<std::string>{kRowsKey});
  EXPECT_EQ(ids_of(open_run()->rows().rows), (std::vector<std::int64_t>{kept, added}));
}

TEST_F(KeyValueAlbumTest, AFullStoreKeepsNeitherTheNewRowNorTheDropsAndSaysWhy) {
  auto records = open_run();
  const std::int64_t oldest = add(*records, pouch(1, 0, 10));
  add(*records, pouch(1, 1, 20));
  const auto before = store_->entries;
  // The new value is as long as the old: one row in, one out.
  store_->quota = store_->held() - 1;
  std::string error;
  // An add that fails returns 0, which is no row's id, and puts the reason in error. With one byte
  // less than is held now, a value as long as the old one no longer fits.
  EXPECT_EQ(records->add(pouch(2, 0, 30), {oldest}, error), 0);
  EXPECT_NE(error.find("full"), std::string::npos) << error;
  EXPECT_EQ(store_->entries, before);
  store_->quota = SIZE_MAX;
  // Lifting the quota and opening a new run shows that the stored value can still be read with
  // both old rows in it.
  EXPECT_EQ(open_run()->rows().rows.size(), 2u);
}

TEST_F(KeyValueAlbumTest, ARemoveRefusedByAFullStoreLeavesTheRowAndSaysWhy) {
  auto records = open_run();
  const std::int64_t id = add(*records, pouch(1, 0, 10));
  // With no room at all even the shorter value left by a removal is refused, so remove() has to
  // report an error and keep the row.
  store_->quota = 0;
  EXPECT_NE(records->remove(id), "");
  store_->quota = SIZE_MAX;
  EXPECT_EQ(ids_of(open_run()->rows().rows), std::vector<std::int64_t>{id});
}

TEST_F(KeyValueAlbumTest, APictureNameThatWouldBreakTheValueIsRefused) {
  auto records = open_run();
  AlbumRow row = pouch(1, 0, 10);
  // A line break ends a row in the stored text, so the rest of this name would be read back as a
  // row of its own with id 7.
  row.file = "a.png\n7 1 0 0 b.png";
  std::string error;
  EXPECT_EQ(records->add(row, {}, error), 0);
  EXPECT_NE(error, "");
  EXPECT_TRUE(open_run()->rows().rows.empty());
}

TEST_F(KeyValueAlbumTest, OtherPagesKeysAreNeverTouched) {
  store_->entries["atelier.pref.value.lock101"] = "1";
  store_->entries["another.game.album"] = "x";
  auto records = open_run();
  const std::int64_t id = add(*records, pouch(1, 0, 10));
  records->remove(id);
  // An unreadable value makes rows() write a copy aside, so the check below covers those keys as
  // well as the one for the rows.
  store_->entries[kRowsKey] = "nonsense";
  records->rows();
  for (const std::string& key : store_->changed_keys) EXPECT_EQ(key.rfind("atelier.album.", 0), 0u) << key;
  EXPECT_EQ(store_->entries["atelier.pref.value.lock101"], "1");
  EXPECT_EQ(store_->entries["another.game.album"], "x");
}

struct UnreadableCase {
  std::string name;
  std::string value;
  std::vector<std::int64_t> readable_ids;  // the rows still used
  // Covers two needs: ids already given are not given again, and a next id that is too low in the
  // value is raised above the rows that were read.
  std::int64_t lowest_next_id;             // an id the next add may not go below
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

class UnreadableAlbumValueTest : public KeyValueAlbumTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The first run reads a damaged value, copies it aside unchanged and names the key of the copy in
// its error. The second run sees the same rows without an error, so the damage is told once and
// what is stored must be readable by then. The add comes from a third run, and there is still a
// single copy aside after it.
TEST_P(UnreadableAlbumValueTest, IsKeptAsideSaidOnceAndTheReadableRowsAreUsed) {
  const UnreadableCase& c = GetParam();
  store_->entries[kRowsKey] = c.value;
  const AlbumRowList first = open_run()->rows();
  EXPECT_EQ(ids_of(first.rows), c.readable_ids);
  EXPECT_NE(first.error.find("aside"), std::string::npos) << first.error;
  const auto kept = aside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, c.value);
  EXPECT_NE(first.error.find(kept.begin()->first), std::string::npos) << first.error;

  const AlbumRowList again = open_run()->rows();
  EXPECT_EQ(again.error, "");
  EXPECT_EQ(ids_of(again.rows), c.readable_ids);
  EXPECT_GE(add(*open_run(), pouch(1, 0, 99)), c.lowest_next_id);
  EXPECT_EQ(aside().size(), 1u);
}

// The first line holds a format number and the next id, and a row holds id, level, item, time and
// file. If the first line is unusable no row is taken, even a good one below it; a bad row is left
// out by itself. Of two rows with the same id the first stays. In the last case the next id is 2
// but row 6 is in use, so the next add gets 7 or more.
INSTANTIATE_TEST_SUITE_P(
    Values, UnreadableAlbumValueTest,
    ::testing::Values(
        UnreadableCase{"unknown format", "album 7 3\n1 1 0 10 pouch-10-1.png\n", {}, 1},
        UnreadableCase{"not an album", "hello", {}, 1},
        UnreadableCase{"empty value", "", {}, 1},
        UnreadableCase{"no next id", "album 1 \n1 1 0 10 pouch-10-1.png\n", {}, 1},
        UnreadableCase{"a row of letters among good rows",
                       "album 1 9\n4 1 0 10 pouch-10-1.png\nfour one zero\n8 2 1 20 pouch-20-1.png\n", {4, 8}, 9},
        UnreadableCase{"a level out of range", "album 1 3\n1 3 0 10 pouch-10-1.png\n2 2 0 11 pouch-11-1.png\n", {2}, 3},
        UnreadableCase{"a row with no file", "album 1 3\n1 1 0 10\n2 1 0 11 pouch-11-1.png\n", {2}, 3},
        UnreadableCase{"an id given twice", "album 1 5\n3 1 0 10 pouch-10-1.png\n3 1 1 11 pouch-11-1.png\n", {3}, 5},
        UnreadableCase{"a next id below a row's id", "album 1 2\n6 1 0 10 pouch-10-1.png\nbad\n", {6}, 7}),
    testing_support::CaseName{});

TEST_F(KeyValueAlbumTest, AnUnreadableValueTheStoreHasNoRoomToKeepAsideIsLeftAndNotWrittenOver) {
  const std::string value = "album 1 3\n1 1 0 10 pouch-10-1.png\nbroken\n";
  store_->entries[kRowsKey] = value;
  // The store is exactly full: what it holds may stay, but a copy kept aside would not fit.
  store_->quota = store_->held();
  auto records = open_run();
  const AlbumRowList read = records->rows();
  EXPECT_NE(read.error.find("full"), std::string::npos) << read.error;
  std::string error;
  // Adding has to be refused as well, since writing the rows would destroy the one copy of the
  // value that could not be read.
  EXPECT_EQ(records->add(pouch(1, 0, 20), {}, error), 0);
  EXPECT_NE(error, "");
  EXPECT_EQ(store_->entries, (std::map<std::string, std::string>{{kRowsKey, value}}));
}

// The fixed clock gives both copies the same time, so their keys must differ by something else or
// the second would replace the first.
TEST_F(KeyValueAlbumTest, TwoValuesKeptAsideInTheSameSecondKeepTheirOwnKeys) {
  store_->entries[kRowsKey] = "first";
  open_run()->rows();
  store_->entries[kRowsKey] = "second";
  open_run()->rows();
  const auto kept = aside();
  ASSERT_EQ(kept.size(), 2u);
  std::vector<std::string> values;
  for (const auto& [key, value] : kept) values.push_back(value);
  // The map is ordered by key, which says nothing about which value was kept first, so the values
  // are sorted before they are compared.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace engine
