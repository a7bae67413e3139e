// Finding the preference store a run can use. One copy of the game owns the file
// at a time (a lock beside it, taken first). A store is tried on a copy of its
// files, and moved aside only when SQLite read it and found it broken; one that
// cannot be checked or written (a full disk, a read-only folder, a lock that
// cannot be taken) is opened as it is or read into memory, never moved. Every
// way ends with a usable connection and at most one error line.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace engine::preference_opening {

// The connection chosen for a store, the lock that keeps other copies of the
// game away from it, and the one error line to report with it.
struct Opening {
  sqlite3* db = nullptr;
  std::string path;  // empty when the preferences are kept in memory
  std::string error;
  int lock_fd = -1;
};

// The store at `path`, created when there is none.
Opening open_store_file(const std::string& path);
// The files a store at `path` is kept in: the store, SQLite's log, shared
// memory and journal beside it, and the lock.
std::vector<std::string> store_files(const std::string& path);

}  // namespace engine::preference_opening
