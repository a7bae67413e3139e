// The built-in players finish their levels as the real program, headless: each
// finished pouch is in the album afterwards, a row in the preference file and a
// 512 x 512 PNG in the data folder's album/.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/regular_file.h"
#include "tests/app/program_run.h"
#include "tests/support/case_name.h"

namespace {

using program_run::PlayRun;
using program_run::ProgramRun;

// What a row of the album should say, compared by position with the rows read back.
struct Kept {
  int level;
  int item;
};

struct PlayCase {
  std::string name;
  std::string arguments;
  std::vector<Kept> kept;  // the oldest first
};

struct Row {
  int level;
  int item;
  std::int64_t taken_at;
  std::string file;
};

// A database that cannot be opened or queried gives no rows, so the test fails on the row count.
// Ordering by id puts the rows in the order the expected list uses.
std::vector<Row> album_rows(const std::string& database) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT level, item, taken_at, file FROM album ORDER BY id", -1, &statement, nullptr) ==
          SQLITE_OK)
    while (sqlite3_step(statement) == SQLITE_ROW)
      rows.push_back({sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                      sqlite3_column_int64(statement, 2),
                      reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))});
  // The statement has to go before the connection, because sqlite3_close refuses while one is
  // open. Both calls accept null, so the failed paths need no branch.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Width and height from a PNG's header chunk; zero for what is no PNG.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& bytes) {
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then 4 each for width and height.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto number = [&](std::size_t at) {
    std::uint32_t n = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 2, 0 take n through 0, 0, 2 and 512. The cast
    // keeps a byte above 127 from being sign-extended.
    for (std::size_t i = 0; i < 4; ++i) n = (n << 8) | static_cast<unsigned char>(bytes[at + i]);
    return n;
  };
  return {number(16), number(20)};
}

class AlbumAutoplay : public ProgramRun, public ::testing::WithParamInterface<PlayCase> {
 protected:
  AlbumAutoplay() : ProgramRun("album") {}
};

TEST_P(AlbumAutoplay, EachFinishedPouchIsKeptWithItsPhoto) {
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
  const PlayRun r = run("--quit-after 800 " + GetParam().arguments);
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  const std::vector<Row> rows = album_rows((folder / "data" / "prefs.db").string());
  // Has to stop the test on a mismatch, since the loop indexes kept by row.
  ASSERT_EQ(rows.size(), GetParam().kept.size());
  std::vector<std::string> files;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].level, GetParam().kept[i].level);
    EXPECT_EQ(rows[i].item, GetParam().kept[i].item);
    EXPECT_GE(rows[i].taken_at, before);
    const engine::FileText picture =
        engine::read_regular_file((folder / "data" / "album" / rows[i].file).string(), 1 << 22);
    ASSERT_EQ(picture.error, "") << rows[i].file;
    EXPECT_EQ(png_size(picture.text), std::make_pair(512u, 512u));
    files.push_back(rows[i].file);
  }
  // Nothing else in the album's folder: no temporary file, no picture without its row.
  std::vector<std::string> present;
  // The iterator's order is unspecified, hence the sorting of both lists before they are compared.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "data" / "album"))
    present.push_back(entry.path().filename().string());
  std::sort(present.begin(), present.end());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(present, files);
}

// The level 1 item follows --design, as 5 does in the second case, and the level 2 item follows
// --pouch. The level 2 run finishes level 1 on its way, so it expects {1, 0} before {2, 2}.
INSTANTIATE_TEST_SUITE_P(Players, AlbumAutoplay,
                         ::testing::Values(PlayCase{"Level1", "--autoplay level1 --design 0 --pouch 0", {{1, 0}}},
                                           PlayCase{"Level1OtherDesign", "--autoplay level1 --design 5 --pouch 1", {{1, 5}}},
                                           PlayCase{"Level2", "--autoplay level2 --pouch 2", {{1, 0}, {2, 2}}}),
                         testing_support::CaseName{});

}  // namespace
