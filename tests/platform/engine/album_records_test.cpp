// The album's rows in the preference store's own file: beside the preferences,
// on a connection of their own, a pouch and the oldest it replaces in one step.
#include "platform/engine/album_records.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/engine/preferences.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AlbumRow;
using testing_support::TempFolder;

struct AlbumRecordsTest : ::testing::Test {
  // Gives null when the file cannot be opened, with the reason in the failure message. The
  // expectation does not stop the test, so a caller that goes on to use the pointer asserts it
  // first.
  std::unique_ptr<engine::AlbumRecords> open() {
    std::string error;
    auto records = engine::open_album_records(path, error);
    EXPECT_TRUE(records) << error;
    return records;
  }
  TempFolder folder;
  // Must stay below folder: members are initialised in the order they are declared, and this one
  // asks folder for its name.
  const std::string path = folder.file("prefs.db");
};

TEST_F(AlbumRecordsTest, RowsLiveBesideThePreferencesAndOutliveTheConnection) {
  auto prefs = engine::PreferenceStore::open_file(path);
  std::string error;
  {
    // The inner scope closes this connection before the rows are read back, while prefs stays open
    // throughout.
    auto records = open();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->add({0, 1, 4, 1798800000, "a.png"}, {}, error), 1);
    // A preference written between two rows, through the other connection to the same file:
    // neither may lock the other out.
    prefs->set_int("Unlocked104", 1);
    EXPECT_EQ(records->add({0, 2, 3, 1798800060, "b.png"}, {}, error), 2);
  }
  EXPECT_EQ(prefs->get_int("Unlocked104"), 1);
  const engine::AlbumRowList list = open()->rows();
  EXPECT_TRUE(list.error.empty()) << list.error;
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0].id, 1);
  EXPECT_EQ(list.rows[0].level, 1);
  EXPECT_EQ(list.rows[0].item, 4);
  EXPECT_EQ(list.rows[0].taken_at, 1798800000);
  EXPECT_EQ(list.rows[0].file, "a.png");
  EXPECT_EQ(list.rows[1].file, "b.png");
}

TEST_F(AlbumRecordsTest, ANewRowAndTheRowsItReplacesGoInOneStep) {
  auto records = open();
  std::string error;
  records->add({0, 1, 0, 1, "old.png"}, {}, error);
  records->add({0, 1, 1, 2, "kept.png"}, {}, error);
  // The rows are given id 0 and get theirs from the store, so {1} names old.png, the first one
  // added, and the new row comes back as 3.
  EXPECT_EQ(records->add({0, 2, 0, 3, "new.png"}, {1}, error), 3);
  const engine::AlbumRowList list = records->rows();
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0].file, "kept.png");
  EXPECT_EQ(list.rows[1].file, "new.png");
}

// Another connection holding the file's write lock longer than the wait: the
// new row does not come and the old one does not go.
TEST_F(AlbumRecordsTest, AWriteThatCannotBeDoneChangesNothing) {
  auto records = open();
  std::string error;
  records->add({0, 1, 0, 1, "old.png"}, {}, error);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would put it off until a first write,
  // and the add below would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(records->add({0, 2, 0, 2, "new.png"}, {1}, error), 0);
  EXPECT_FALSE(error.empty());
  // Frees the lock, so that the removal below can write.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  const engine::AlbumRowList list = records->rows();
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].file, "old.png");
  EXPECT_TRUE(records->remove(1).empty());
  EXPECT_TRUE(records->rows().rows.empty());
}

TEST_F(AlbumRecordsTest, AFolderWhereTheFileShouldBeIsRefusedWithAReason) {
  // Makes a folder at the database's own path, not just the folders above it.
  std::filesystem::create_directories(path);
  std::string error;
  EXPECT_FALSE(engine::open_album_records(path, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
