// The album of finished pouches: what a kept pouch holds, the oldest going when
// it is full, removing and saving, and a store that fails or was left half by a
// kill: the game goes on, says so once, and keeps nothing half.
#include "game/Album.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/AlbumPixels.h"
#include "platform/engine/album_pictures.h"
#include "platform/engine/album_records.h"
#include "platform/engine/regular_file.h"
#include "tests/support/forked_child.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace {

using engine::AlbumRow;
using engine::LogLevel;
using testing_support::Harness;
using testing_support::TempFolder;

// Rows in memory; a write can be made to fail, as a full disk or a kill would.
std::string file_text(const std::string& path) { return engine::read_regular_file(path, 1 << 20).text; }

// Neither the map nor the flag belongs to this store: both live in the fixture. So the rows
// outlast one store and can be handed to the next, and a test can still make writes fail after the
// store itself has been moved into the album.
struct MemoryRecords : engine::AlbumRecords {
  std::map<std::int64_t, AlbumRow>* rows_kept;
  bool* fail_adds;
  std::int64_t next_id = 1;

  MemoryRecords(std::map<std::int64_t, AlbumRow>* kept, bool* fail) : rows_kept(kept), fail_adds(fail) {}
  // The map is ordered by id, so the rows come out oldest first. The album has to turn them round
  // to list the newest first.
  engine::AlbumRowList rows() override {
    engine::AlbumRowList list;
    for (const auto& [id, row] : *rows_kept) list.rows.push_back(row);
    return list;
  }
  std::int64_t add(const AlbumRow& row, const std::vector<std::int64_t>& dropped, std::string& error) override {
    // The failure comes before the dropped rows are erased, so a failed add changes nothing, as a
    // rolled back transaction would. The caller sees id 0 and the error text.
    if (*fail_adds) {
      error = "database or disk is full";
      return 0;
    }
    for (std::int64_t id : dropped) rows_kept->erase(id);
    // A new store starts counting at 1, even over a map that already has rows. With ids 1 to 3
    // present the next id becomes 4, so no kept row is overwritten. Within one store the count
    // does not go back when the newest row is removed.
    next_id = std::max(next_id, rows_kept->empty() ? 1 : rows_kept->rbegin()->first + 1);
    AlbumRow kept = row;
    kept.id = next_id++;
    (*rows_kept)[kept.id] = kept;
    return kept.id;
  }
  std::string remove(std::int64_t id) override {
    rows_kept->erase(id);
    return {};
  }
};

// The stores are not opened by the fixture itself: a test calls open_album() first, and the one
// about missing stores leaves that call out.
struct AlbumTest : ::testing::Test {
  // The desktop's picture folder in a test folder, the rows in memory.
  void open_album() {
    album().use_stores(std::make_unique<MemoryRecords>(&rows, &fail_adds),
                       engine::album_picture_folder(pictures_folder(), folder.file("Pictures")));
    // The clock moves on by one second at each reading, so pouches kept within the same real
    // second still get different times. The first reading is 1798800001.
    album().set_clock([this] { return ++now; });
  }
  Album& album() { return h.world.service<Album>(); }
  std::string pictures_folder() const { return folder.file("album"); }
  // Lists what is really on disk, whatever the album believes. A folder that was not created yet
  // counts as empty.
  std::vector<std::string> picture_files() const {
    std::vector<std::string> names;
    if (std::filesystem::exists(pictures_folder()))
      for (const auto& entry : std::filesystem::directory_iterator(pictures_folder()))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to compare equal from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
  }
  // A second run of the game on the same stores: a fresh world.
  void start_again() {
    // The second world has a log of its own, so counts taken from h2 hold nothing that the first
    // run said.
    h2 = std::make_unique<Harness>();
    h2->world.service<Album>().use_stores(std::make_unique<MemoryRecords>(&rows, &fail_adds),
                                          engine::album_picture_folder(pictures_folder(), ""));
  }

  TempFolder folder;
  Harness h;
  std::unique_ptr<Harness> h2;
  std::map<std::int64_t, AlbumRow> rows;
  bool fail_adds = false;
  std::int64_t now = 1798800000;
  const std::string png = testing_support::png_bytes(8, 8);
};

TEST_F(AlbumTest, AFinishedPouchIsOneRowWithItsFieldsAndItsPicture) {
  open_album();
  ASSERT_TRUE(album().keep(png, 2, 3));
  ASSERT_EQ(rows.size(), 1u);
  const AlbumRow& row = rows.begin()->second;
  EXPECT_EQ(row.level, 2);
  EXPECT_EQ(row.item, 3);
  EXPECT_EQ(row.taken_at, 1798800001);
  // The row holds the bare file name, not a path; the folder is put in front of it when the
  // picture is read.
  EXPECT_EQ(picture_files(), std::vector<std::string>{row.file});
  EXPECT_EQ(folder.read("album/" + row.file), png);
  ASSERT_EQ(album().count(), 1);
  EXPECT_EQ(album().pouches().front().row.id, row.id);
  EXPECT_EQ(h.count_log(LogLevel::error), 0);
}

TEST_F(AlbumTest, TheNewestComesFirst) {
  open_album();
  album().keep(png, 1, 0);
  album().keep(png, 1, 5);
  album().keep(png, 2, 1);
  std::vector<int> items;
  for (const Album::Pouch& p : album().pouches()) items.push_back(p.row.item);
  EXPECT_EQ(items, (std::vector<int>{1, 5, 0}));
}

TEST_F(AlbumTest, TheOneAfterTheLastPlaceTakesTheOldestPicturesPlace) {
  open_album();
  for (int i = 0; i < Album::kMostPouches; ++i) ASSERT_TRUE(album().keep(png, 1, i % 12));
  // This must be a copy: the next keep erases the row from the map, and a reference would dangle.
  // The lowest id is the oldest pouch.
  const AlbumRow oldest = rows.begin()->second;
  // Filling the album up to its limit says nothing, so the single info line at the end comes from
  // the keep that pushed the oldest out.
  ASSERT_EQ(h.count_log(LogLevel::info), 0);
  ASSERT_TRUE(album().keep(png, 2, 3));
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(Album::kMostPouches));
  EXPECT_FALSE(rows.contains(oldest.id));
  EXPECT_EQ(picture_files().size(), static_cast<std::size_t>(Album::kMostPouches));
  EXPECT_FALSE(std::filesystem::exists(pictures_folder() + "/" + oldest.file));
  EXPECT_EQ(album().count(), Album::kMostPouches);
  EXPECT_EQ(album().pouches().front().row.item, 3);
  EXPECT_EQ(album().pouches().back().row.id, rows.begin()->first);
  EXPECT_EQ(h.count_log(LogLevel::info), 1);
}

TEST_F(AlbumTest, ARowThatCannotBeWrittenLeavesNoPictureAndIsSaidOnce) {
  open_album();
  ASSERT_TRUE(album().keep(png, 1, 0));
  fail_adds = true;
  EXPECT_FALSE(album().keep(png, 1, 1));
  EXPECT_FALSE(album().keep(png, 1, 2));
  EXPECT_EQ(rows.size(), 1u);
  // The picture of a failed row must be gone again, leaving the file of the first pouch alone in
  // the folder.
  EXPECT_EQ(picture_files(), std::vector<std::string>{rows.begin()->second.file});
  EXPECT_EQ(album().count(), 1);
  // Two keeps failed, yet there is one error line.
  EXPECT_EQ(h.count_log(LogLevel::error), 1);
  fail_adds = false;
  // A failure does not close the album: once writes work again, so does keeping.
  EXPECT_TRUE(album().keep(png, 1, 3));
  EXPECT_EQ(album().count(), 2);
}

// A kill between the picture and its row leaves a picture no row names: the
// next start removes it, and the album lists only whole pouches.
TEST_F(AlbumTest, APictureLeftWithoutItsRowGoesAtTheNextStart) {
  open_album();
  ASSERT_TRUE(album().keep(png, 1, 0));
  std::filesystem::create_directories(pictures_folder());
  // Two kinds of leftover: a whole picture that no row names, and the first ten bytes of one under
  // its unfinished .part name. Both must go, with one info line between them.
  folder.write("album/pouch-1798800009-1.png", png);
  folder.write("album/pouch-1798800010-1.png.part", png.substr(0, 10));
  start_again();
  Album& again = h2->world.service<Album>();
  EXPECT_EQ(again.count(), 1);
  EXPECT_EQ(picture_files(), std::vector<std::string>{rows.begin()->second.file});
  EXPECT_EQ(h2->count_log(LogLevel::info), 1);
  EXPECT_EQ(h2->count_log(LogLevel::error), 0);
}

TEST_F(AlbumTest, ARowWhosePictureIsGoneShowsThePlaceholderAndTheRestWorks) {
  open_album();
  album().keep(png, 1, 0);
  album().keep(png, 1, 1);
  album().keep(png, 1, 2);
  // The second row in id order loses its file, so the gap is in the middle of the list whichever
  // way it is read.
  std::filesystem::remove(pictures_folder() + "/" + std::next(rows.begin())->second.file);
  start_again();
  Album& again = h2->world.service<Album>();
  ASSERT_EQ(again.count(), 3);
  EXPECT_EQ(h2->count_log(LogLevel::error), 1);
  std::vector<bool> placeholders;
  for (const Album::Pouch& p : again.pouches())
    placeholders.push_back(album::pouch_texture(again, p).asset == album::kPlaceholderArt);
  EXPECT_EQ(placeholders, (std::vector<bool>{false, true, false}));
  // The start has already reported the missing file; asking for the placeholder adds no second
  // line.
  EXPECT_EQ(h2->count_log(LogLevel::error), 1);
  EXPECT_TRUE(again.keep(png, 2, 0));
}

TEST_F(AlbumTest, ABrokenPictureShowsThePlaceholderWithOneErrorLine) {
  open_album();
  album().keep(png, 1, 0);
  album().keep(png, 1, 1);
  album().keep(png, 1, 2);
  // The files are spoiled while the album is open, so the damage shows when the texture is made
  // and not at a start. Ids 2 and 3 are broken, and newest first that reads true, true, false.
  for (const auto& [id, row] : rows)
    if (id != rows.begin()->first) folder.write("album/" + row.file, "not a picture at all");
  std::vector<bool> placeholders;
  for (const Album::Pouch& p : album().pouches())
    placeholders.push_back(album::pouch_texture(album(), p).asset == album::kPlaceholderArt);
  EXPECT_EQ(placeholders, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(h.count_log(LogLevel::error), 1);
  // The last pouch in the list is the oldest, the one left whole. Its width of 8 shows that the
  // real picture was decoded.
  const ui::Texture whole = album::pouch_texture(album(), album().pouches().back());
  ASSERT_TRUE(whole.pixels);
  EXPECT_EQ(whole.pixels->width, 8);
}

TEST_F(AlbumTest, RemovingTakesThePictureAndTheRow) {
  open_album();
  album().keep(png, 1, 0);
  album().keep(png, 1, 1);
  // Copied because the removal changes the list it came from, while its id and file name are still
  // needed afterwards.
  const Album::Pouch first = album().pouches().back();
  const int revision = album().revision();
  ASSERT_TRUE(album().remove(first.row.id));
  EXPECT_FALSE(rows.contains(first.row.id));
  EXPECT_FALSE(std::filesystem::exists(pictures_folder() + "/" + first.row.file));
  EXPECT_EQ(album().count(), 1);
  EXPECT_GT(album().revision(), revision);
}

TEST_F(AlbumTest, SavingCopiesThePictureUnderANameThatReplacesNothing) {
  open_album();
  album().keep(png, 1, 0);
  const std::int64_t id = album().pouches().front().row.id;
  std::filesystem::create_directories(folder.file("Pictures"));
  // The same pouch is saved twice on purpose: the second copy must find a free name and leave the
  // first as it was.
  const std::string first = album().save_copy(id).place;
  const std::string second = album().save_copy(id).place;
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(std::filesystem::path(first).parent_path(), folder.file("Pictures"));
  EXPECT_EQ(file_text(first), png);
  EXPECT_EQ(file_text(second), png);
  EXPECT_EQ(h.count_log(LogLevel::error), 0);
}

// A tiny file size limit in a child stands in for a full disk.
TEST_F(AlbumTest, AFullDiskKeepsNothingHalfAndTheGameGoesOn) {
  open_album();
  // The limit holds for the whole process, so it is set in a forked child. What the child changes
  // in memory is lost to the parent, which is why the results come back as text.
  const auto answer = testing_support::answer_of_child([&] {
    testing_support::limit_file_size(1000);
    // The second keep runs because the first returns false, so both 5000 byte pictures meet the
    // 1000 byte limit.
    const bool kept = album().keep(std::string(5000, 'x'), 1, 0) || album().keep(std::string(5000, 'x'), 1, 1);
    return std::to_string(kept) + " " + std::to_string(rows.size()) + " " + std::to_string(album().count()) + " " +
           std::to_string(h.count_log(LogLevel::error));
  });
  ASSERT_TRUE(answer);
  // Nothing kept, no rows, an empty album, and one error line for the two failures.
  EXPECT_EQ(*answer, "0 0 0 1");
  // The disk is shared with the child, so a half written picture left there would show up here.
  EXPECT_EQ(picture_files(), std::vector<std::string>{});
}

TEST_F(AlbumTest, WithoutStoresNothingIsKeptAndNothingIsSaid) {
  // The test world's preferences live in memory: there is no data folder.
  EXPECT_FALSE(album().keep(png, 1, 0));
  EXPECT_EQ(album().count(), 0);
  // The whole log must be empty, not just its errors: running without stores is a normal state.
  EXPECT_TRUE(h.log.empty());
}

}  // namespace
