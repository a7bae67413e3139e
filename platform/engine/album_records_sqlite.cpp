// The album's rows in the preference database file, on a connection of its own.
#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/engine/album_records.h"

namespace engine {

namespace {

// The preference store writes in small steps; a wait this long covers one and
// stays a small part of a frame.
constexpr int kBusyTimeoutMs = 50;

// SQLite keeps only the message of the latest call on the connection, so this must run before
// another call replaces it.
std::string sqlite_error(sqlite3* db, const std::string& doing) { return doing + ": " + sqlite3_errmsg(db); }

// Owns the connection it is given and closes it when destroyed, so copying is ruled out: two
// owners would close it twice.
class SqliteAlbumRecords : public AlbumRecords {
 public:
  explicit SqliteAlbumRecords(sqlite3* db) : db_(db) {}
  ~SqliteAlbumRecords() override { sqlite3_close(db_); }
  SqliteAlbumRecords(const SqliteAlbumRecords&) = delete;
  SqliteAlbumRecords& operator=(const SqliteAlbumRecords&) = delete;

  AlbumRowList rows() override {
    AlbumRowList list;
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT id, level, item, taken_at, file FROM album ORDER BY id", -1,
                                  &statement, nullptr);
    // A failed prepare skips the loop and leaves its code for the check below. A failure partway
    // keeps the rows read so far and sets the error beside them.
    while (code == SQLITE_OK || code == SQLITE_ROW) {
      code = sqlite3_step(statement);
      if (code != SQLITE_ROW) break;
      // SQLite's text lasts only until the next step or finalize, so the row takes its own copy.
      const auto* file = reinterpret_cast<const char*>(sqlite3_column_text(statement, 4));
      list.rows.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int(statement, 1),
                           sqlite3_column_int(statement, 2), sqlite3_column_int64(statement, 3), file ? file : ""});
    }
    if (code != SQLITE_DONE) list.error = sqlite_error(db_, "cannot read the album");
    sqlite3_finalize(statement);
    return list;
  }

  std::int64_t add(const AlbumRow& row, const std::vector<std::int64_t>& dropped, std::string& error) override {
    // Takes the write lock at once, so a busy database is met here, before any row has changed.
    if (!run("BEGIN IMMEDIATE")) {
      error = sqlite_error(db_, "cannot start keeping a pouch");
      return 0;
    }
    bool kept = insert(row);
    // After a first failure no further row is deleted. An id with no row counts as deleted.
    for (std::int64_t id : dropped) kept = kept && delete_row(id);
    // Deletes leave this id as the insert set it. After a failed insert it is stale, but then it
    // is not returned.
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    if (kept) kept = run("COMMIT");
    if (!kept) {
      // The message is read before the rollback, which would replace it. The rollback also ends a
      // transaction whose commit failed, so the next BEGIN can start.
      error = sqlite_error(db_, "cannot keep the pouch");
      run("ROLLBACK");
      return 0;
    }
    return id;
  }

  std::string remove(std::int64_t id) override {
    return delete_row(id) ? std::string() : sqlite_error(db_, "cannot remove the pouch");
  }

 private:
  bool run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  bool insert(const AlbumRow& row) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "INSERT INTO album(level, item, taken_at, file) VALUES(?, ?, ?, ?)", -1,
                                  &statement, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_bind_int(statement, 1, row.level);
      sqlite3_bind_int(statement, 2, row.item);
      sqlite3_bind_int64(statement, 3, row.taken_at);
      sqlite3_bind_text(statement, 4, row.file.c_str(), -1, SQLITE_TRANSIENT);
      code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
  }

  // A delete that matches nothing still ends in SQLITE_DONE, which is how removing a missing row
  // succeeds.
  bool delete_row(std::int64_t id) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "DELETE FROM album WHERE id = ?", -1, &statement, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_bind_int64(statement, 1, id);
      code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
  }

  sqlite3* db_;
};

int prepare(sqlite3* db) {
  // Set first, so that making the table already waits for another writer's lock.
  int code = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // As the preference store: every kept pouch is on the disk when the write returns.
  if (code == SQLITE_OK) code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK)
    code = sqlite3_exec(db,
                        "CREATE TABLE IF NOT EXISTS album(id INTEGER PRIMARY KEY, level INTEGER NOT NULL, "
                        "item INTEGER NOT NULL, taken_at INTEGER NOT NULL, file TEXT NOT NULL)",
                        nullptr, nullptr, nullptr);
  return code;
}

}  // namespace

std::unique_ptr<AlbumRecords> open_album_records(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
      prepare(db) == SQLITE_OK)
    return std::make_unique<SqliteAlbumRecords>(db);
  // A failed open usually still leaves a handle, which holds the message and must be closed.
  // Closing null does nothing.
  error = db ? sqlite_error(db, "cannot open the album in " + path) : "cannot open the album in " + path;
  sqlite3_close(db);
  return nullptr;
}

}  // namespace engine
