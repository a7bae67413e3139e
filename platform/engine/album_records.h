// The album's list of kept pouches: one row a pouch photo, naming its picture in
// the album's picture store (album_pictures.h). The desktop keeps the rows in a
// table of the preference database file; another front end may keep them in a
// store of its own by implementing AlbumRecords.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AlbumRow {
  std::int64_t id = 0;        // given by the records when the row is added
  int level = 0;              // 1 or 2
  int item = 0;               // the design (Level 1) or the pouch (Level 2)
  std::int64_t taken_at = 0;  // wall clock, seconds since the epoch
  std::string file;           // the picture's name in the picture store
};

struct AlbumRowList {
  std::vector<AlbumRow> rows;  // the oldest first
  std::string error;           // empty when every row was read
};

class AlbumRecords {
 public:
  virtual ~AlbumRecords() = default;
  virtual AlbumRowList rows() = 0;
  // Adds `row` and removes the rows `dropped` in one step: all of it is kept or
  // none. The new row's id, or 0 with the reason in `error`.
  virtual std::int64_t add(const AlbumRow& row, const std::vector<std::int64_t>& dropped, std::string& error) = 0;
  // Empty on success (also when there was no such row); otherwise why not.
  virtual std::string remove(std::int64_t id) = 0;
};

// The rows in the table `album` of the SQLite database at `path` (the preference
// store's file), on a connection of their own that waits a little while the
// preference store writes. Null, with the reason in `error`, when the file
// cannot be opened or the table cannot be made.
std::unique_ptr<AlbumRecords> open_album_records(const std::string& path, std::string& error);

}  // namespace engine
