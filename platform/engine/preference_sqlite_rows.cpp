#include "platform/engine/preference_sqlite_rows.h"

#include <sqlite3.h>
#include <unistd.h>

#include <string>

namespace engine {

namespace {

// Resets a cached statement when a read or write is done with it, so it never
// holds the database open between calls.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementReset() { sqlite3_reset(statement_); }
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int bind_key(sqlite3_stmt* statement, const std::string& key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

class SqliteRows : public PreferenceRows {
 public:
  SqliteRows(sqlite3* db, int lock_fd, bool lasting) : db_(db), lock_fd_(lock_fd), lasting_(lasting) {
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &read_statement_, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &write_statement_, nullptr);
  }

  ~SqliteRows() override {
    sqlite3_finalize(read_statement_);
    sqlite3_finalize(write_statement_);
    sqlite3_close(db_);
    if (lock_fd_ >= 0) ::close(lock_fd_);
  }

  SqliteRows(const SqliteRows&) = delete;
  SqliteRows& operator=(const SqliteRows&) = delete;

  Read read(const std::string& key) const override {
    StatementReset reset(read_statement_);
    int code = bind_key(read_statement_, key);
    if (code == SQLITE_OK) code = sqlite3_step(read_statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
      failure_ = sqlite3_errmsg(db_);
      return {true, std::nullopt};
    }
    if (code == SQLITE_ROW) return {false, sqlite3_column_int(read_statement_, 0)};
    return {};
  }

  bool write(const std::string& key, std::int32_t value) override {
    const bool written = write_row(key, value);
    if (!written) failure_ = sqlite3_errmsg(db_);
    return written;
  }

  bool checkpoint() override {
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) return true;
    failure_ = sqlite3_errmsg(db_);
    return false;
  }

  bool lasting() const override { return lasting_; }
  std::string failure() const override { return failure_; }

 private:
  // A failed bind must stop the write: the statement still holds the previous
  // key, and stepping it would put the value under the wrong name.
  bool write_row(const std::string& key, std::int32_t value) {
    StatementReset reset(write_statement_);
    int code = bind_key(write_statement_, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(write_statement_, 2, value);
    if (code == SQLITE_OK) code = sqlite3_step(write_statement_);
    return code == SQLITE_DONE;
  }

  sqlite3* db_;
  int lock_fd_;  // held while the store is open; -1 in memory
  bool lasting_;
  // Prepared once and reused; the store belongs to the main thread.
  sqlite3_stmt* read_statement_ = nullptr;
  sqlite3_stmt* write_statement_ = nullptr;
  mutable std::string failure_;
};

}  // namespace

std::unique_ptr<PreferenceRows> sqlite_rows(sqlite3* db, int lock_fd, bool lasting) {
  return std::make_unique<SqliteRows>(db, lock_fd, lasting);
}

}  // namespace engine
